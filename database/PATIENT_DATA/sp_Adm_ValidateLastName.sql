-- Returns a row when somebody on file has this last or middle name, which suggests that it is spelled right.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_ValidateLastName @Name varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT @Name AS LastName
    WHERE EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster WHERE LastName = @Name)
        OR EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster WHERE MiddleName = @Name);
END;
GO
