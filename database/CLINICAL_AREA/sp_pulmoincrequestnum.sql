-- Advances the pulmonary request number.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE sp_pulmoincrequestnum AS
BEGIN
    SET NOCOUNT ON;
    UPDATE CLINICAL_AREA..tbPulmoCounter SET RequestNum = RequestNum + 1;
END;
GO
