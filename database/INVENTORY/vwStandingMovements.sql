-- The stock-card rows whose sums tell what still stands of an item on a charge slip of an admission, each with the
-- kind of units that it moves: 'A' those charged alone, 'L' those of a package loaded into the slip item by item,
-- 'P' those that a package line pays for (each kind with its own cancellations and adjustments), and 'R' those taken
-- back under a credit memo. Which units a return takes back is not decided here: the program works it out from the
-- sums of each kind. Each reader asks for its admission or its slip first, so that only that slip's rows are summed.
USE INVENTORY;
GO

CREATE VIEW vwStandingMovements AS
SELECT s.IdNum, s.RefNum, s.ItemID, s.RevenueID, s.TransDate, s.Quantity, s.Amount,
    CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' THEN 'R' WHEN s.IsCovered = 1 THEN 'P'
        WHEN ISNULL(s.LinePackageID, '') <> '' THEN 'L' ELSE 'A' END AS Kind
FROM INVENTORY..tbInvStockCard AS s;
GO
