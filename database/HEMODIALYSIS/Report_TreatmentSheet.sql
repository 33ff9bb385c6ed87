-- Every column of a treatment sheet (version 2), with the names of its patient and of whoever saved it last.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_TreatmentSheet @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.*, m.PatientName, LTRIM(CONCAT(e.FirstName, ' ', e.LastName)) AS SavedBy
    FROM HEMODIALYSIS..tbHemoTreatmentSheet AS s
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = s.HospNum
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = s.EmployeeCode
    WHERE s.RequestNum = @RequestNum;
END;
GO
