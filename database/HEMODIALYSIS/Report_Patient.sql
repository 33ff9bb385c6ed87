-- The patient block of a printed form (Patient.html), for one admission or visit.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_Patient @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.IdNum, v.HospNum, m.PatientName, m.Age, m.Sex, m.BirthDate, m.CompleteAddress AS Address, v.RoomID,
        v.AdmDate, ISNULL(c.Company, 'PERSONAL') AS Account
    FROM PATIENT_DATA..vwVisits AS v
    INNER JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = v.HospNum
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = v.AccountNum
    WHERE v.IdNum = @IdNum;
END;
GO
