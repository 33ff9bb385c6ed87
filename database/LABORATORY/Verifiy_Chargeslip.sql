-- Returns a row when the slip number is in use.
USE LABORATORY;
GO

CREATE PROCEDURE Verifiy_Chargeslip @RefNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TOP 1 RefNum FROM BILLING..vwPatientCharges WHERE RefNum = @RefNum;
END;
GO
