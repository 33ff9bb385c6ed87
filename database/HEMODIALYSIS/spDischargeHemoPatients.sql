-- Discharges the admission's registration from the unit. The admission or visit itself is left to its owner.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spDischargeHemoPatients
    @HospNum varchar(20), @IdNum varchar(20), @DcrDate datetime, @UserID varchar(20), @ResultID varchar(10),
    @DispositionID varchar(10), @HowDischarged varchar(10), @Remarks varchar(max), @TransferID varchar(50),
    @ExpiredDate datetime
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbHemoMaster SET
        DcrDate = @DcrDate, DcrUserID = @UserID, ResultID = @ResultID, DispositionID = @DispositionID,
        HowDischarged = @HowDischarged, DcrRemarks = @Remarks, TransferID = @TransferID,
        ExpiredDate = NULLIF(@ExpiredDate, CAST('' AS datetime))
    WHERE IdNum = @IdNum AND HospNum = @HospNum AND OPDStatus <> 'R' AND DcrDate IS NULL;
END;
GO
