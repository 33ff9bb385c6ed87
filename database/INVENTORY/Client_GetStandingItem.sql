-- What still stands of an item on a charge slip of an admission, and what pending returns claim of it. No row when the
-- slip never held the item.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetStandingItem @IdNum varchar(20), @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(SUM(Quantity), 4) AS Quantity, ROUND(SUM(Amount), 2) AS Amount,
        ROUND(SUM(BilledAmount), 2) AS BilledAmount, SUM(PendingQuantity) AS PendingQuantity,
        ROUND(SUM(PendingAmount), 2) AS PendingAmount, ISNULL(MIN(PendingCreditMemo), '') AS PendingCreditMemo
    FROM INVENTORY..vwStandingMovements
    WHERE IdNum = @IdNum AND RefNum = @ChargeSlip AND ItemID = @ItemID
    GROUP BY IdNum
    HAVING COUNT(TransDate) > 0;
END;
GO
