-- Returns a row when the patient is registered as a health insurance claimant on this admission.
USE STATION;
GO

CREATE PROCEDURE CheckIfValidPHICPatient @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT IdNum FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = @IdNum AND Claimant = 'Y' AND OPDStatus <> 'R';
END;
GO
