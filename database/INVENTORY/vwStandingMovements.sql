-- The rows whose sums tell what still stands of an item on a charge slip of an admission: the issue and every negative
-- row of the same slip and item (cancelled, adjusted off, returned under a credit memo), billed at 0 where its package
-- line pays for it; and, beside them, what the return requests still pending claim. The return list, a return's credit
-- and its send, and the cancellation of a stock line all sum these rows, so that none of them gives back more than
-- stands. Each reader asks for its admission or its slip first, so that only that slip's rows are summed.
USE INVENTORY;
GO

CREATE VIEW vwStandingMovements AS
SELECT s.IdNum, s.RefNum, s.ItemID, s.RevenueID, s.TransDate, s.Quantity, s.Amount,
    CASE WHEN s.IsCovered = 1 THEN 0 ELSE s.Amount END AS BilledAmount, 0 AS PendingQuantity, 0 AS PendingAmount,
    CAST(NULL AS varchar(20)) AS PendingCreditMemo
FROM INVENTORY..tbInvStockCard AS s
UNION ALL
SELECT p.IDNum, p.ChargeSlip, p.ItemID, CAST(NULL AS varchar(20)), NULL, 0, 0, 0, p.Quantity, p.Amount, p.CreditMemo
FROM INVENTORY..tbPharmaCommunication AS p
WHERE ISNULL(p.RecordStatus, '') = '';
GO
