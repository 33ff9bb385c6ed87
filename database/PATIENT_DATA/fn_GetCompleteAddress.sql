-- A person's address on one line.
USE PATIENT_DATA;
GO

CREATE FUNCTION fn_GetCompleteAddress (@HospNum varchar(20)) RETURNS varchar(max) AS
BEGIN
    RETURN (
        SELECT person.CompleteAddress FROM PATIENT_DATA..vwPersons AS person WHERE person.HospNum = @HospNum
    );
END;
GO
