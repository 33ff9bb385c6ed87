-- The claimant switch and the PWD card's expiration of an admission's registration that stands, which the registration
-- window shows because an edit writes both back. No row when the admission has no such registration.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_GetRegistrationDetails @HospNum varchar(20), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT h.Claimant, h.PWDIDExpiration FROM HEMODIALYSIS..tbHemoMaster AS h
    WHERE h.RegistrationID = (
        SELECT MAX(RegistrationID) FROM HEMODIALYSIS..tbHemoMaster
        WHERE IdNum = @IdNum AND HospNum = @HospNum AND OPDStatus <> 'R'
    );
END;
GO
