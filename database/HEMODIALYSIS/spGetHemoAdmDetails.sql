-- The heading of a new treatment sheet.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spGetHemoAdmDetails @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.HospNum, v.IdNum, m.PatientName, m.Age, m.Sex, m.CivilStatus, v.RoomID, v.AdmDate
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = v.HospNum
    WHERE v.IdNum = @IdNum;
END;
GO
