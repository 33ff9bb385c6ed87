-- What still stands of each item on each charge slip of an admission: what was issued, less what was cancelled,
-- adjusted off and returned under a credit memo, which are all negative rows of the same slip and item. Beside it,
-- what the return requests still pending claim of it. The return list, a return's credit and its send, and the
-- cancellation of a stock line all go by these rows, so that none of them gives back more than stands.
USE INVENTORY;
GO

CREATE VIEW vwStandingItems AS
SELECT s.IdNum, s.RefNum, s.ItemID, s.RevenueID, s.Quantity, s.Amount, s.BilledAmount, s.IssuedOn,
    ISNULL(p.Quantity, 0) AS PendingQuantity, ISNULL(p.Amount, 0) AS PendingAmount,
    ISNULL(p.CreditMemo, '') AS PendingCreditMemo
FROM (
    SELECT IdNum, RefNum, ItemID, RevenueID, ROUND(SUM(Quantity), 4) AS Quantity, ROUND(SUM(Amount), 2) AS Amount,
        ROUND(SUM(CASE WHEN IsCovered = 1 THEN 0 ELSE Amount END), 2) AS BilledAmount, MIN(TransDate) AS IssuedOn
    FROM INVENTORY..tbInvStockCard
    GROUP BY IdNum, RefNum, ItemID, RevenueID
) AS s
LEFT JOIN (
    SELECT IDNum, ChargeSlip, ItemID, SUM(Quantity) AS Quantity, SUM(Amount) AS Amount, MIN(CreditMemo) AS CreditMemo
    FROM INVENTORY..tbPharmaCommunication
    WHERE ISNULL(RecordStatus, '') = ''
    GROUP BY IDNum, ChargeSlip, ItemID
) AS p ON p.IDNum = s.IdNum AND p.ChargeSlip = s.RefNum AND p.ItemID = s.ItemID;
GO
