-- One person of the patient master.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetPerson @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, CivilStatus, CompleteAddress, AccountNum
    FROM PATIENT_DATA..vwPersons
    WHERE HospNum = @HospNum;
END;
GO
