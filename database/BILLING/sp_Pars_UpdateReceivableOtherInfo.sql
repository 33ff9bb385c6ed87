-- Tells billing that late charges have changed the receivable of an admission.
USE BILLING;
GO

CREATE PROCEDURE sp_Pars_UpdateReceivableOtherInfo @IdNum varchar(20), @Flag varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO BILLING..tbReceivableChange (IdNum, Flag, ChangedAt) VALUES (@IdNum, @Flag, GETDATE());
END;
GO
