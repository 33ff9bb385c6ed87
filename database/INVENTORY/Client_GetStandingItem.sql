-- What still stands of an item on a charge slip of an admission, and what pending returns claim of it. No row when the
-- slip never held the item.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetStandingItem @IdNum varchar(20), @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Quantity, Amount, BilledAmount, PendingQuantity, PendingAmount, PendingCreditMemo
    FROM INVENTORY..vwStandingItems
    WHERE IdNum = @IdNum AND RefNum = @ChargeSlip AND ItemID = @ItemID;
END;
GO
