-- Records a return on the patient's bill, with its reason under the credit memo.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Append_tbBillAdjustInfo
    @IdNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @Amount money, @UserID varchar(20),
    @Quantity float, @Refnum varchar(20), @Remarks varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks)
    VALUES (@IdNum, @RevenueID, @ItemID, @Amount, @UserID, @Quantity, @Refnum, @Remarks);
END;
GO
