-- The next pulmonary request number, locked until the caller's transaction ends.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE sp_pulmogetrequestnum AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestNum FROM CLINICAL_AREA..tbPulmoCounter WITH (UPDLOCK, HOLDLOCK);
END;
GO
