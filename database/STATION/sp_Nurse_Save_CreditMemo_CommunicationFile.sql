-- Asks the pharmacy or the supply room to take back one item of a charge slip under a credit memo. The request stays
-- pending (an empty RecordStatus) until it is processed or revoked. @Remarks is kept for the callers' argument order.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Save_CreditMemo_CommunicationFile
    @HospNum varchar(20), @IdNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @QtyIssued float,
    @Quantity float, @Amount money, @ChargeSlip varchar(20), @CreditMemo varchar(20), @Remarks varchar(max),
    @UserID varchar(20), @DepartmentID varchar(20), @Reason varchar(max) = ''
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO INVENTORY..tbPharmaCommunication (
        HospNum, IDNum, RevenueID, ItemID, QtyIssued, Quantity, Amount, ChargeSlip, CreditMemo, Remarks, UserID,
        DepartmentID, Reason, RecordStatus, isPosted
    )
    VALUES (
        @HospNum, @IdNum, @RevenueID, @ItemID, @QtyIssued, @Quantity, @Amount, @ChargeSlip, @CreditMemo, @Remarks,
        @UserID, @DepartmentID, @Reason, '', 0
    );
END;
GO
