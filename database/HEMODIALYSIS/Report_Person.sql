-- The patient block of a paper about a person rather than one admission.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_Person @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.HospNum, m.PatientName, m.Age, m.Sex, m.CompleteAddress AS Address
    FROM PATIENT_DATA..vwPersons AS m
    WHERE m.HospNum = @HospNum;
END;
GO
