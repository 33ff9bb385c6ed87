-- The default requesting doctor of an admission or visit.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_GetDoctor @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.DoctorID AS DoctorID1, v.DoctorID AS attendingdr1,
        CASE WHEN d.DoctorID IS NOT NULL THEN CONCAT(d.FirstName, ' ', d.LastName) END AS Doctor
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = v.DoctorID
    WHERE v.IdNum = @IdNum;
END;
GO
