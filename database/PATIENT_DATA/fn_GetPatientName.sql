-- A person's name, last name first.
USE PATIENT_DATA;
GO

CREATE FUNCTION fn_GetPatientName (@HospNum varchar(20)) RETURNS varchar(max) AS
BEGIN
    RETURN (
        SELECT person.PatientName FROM PATIENT_DATA..vwPersons AS person WHERE person.HospNum = @HospNum
    );
END;
GO
