-- The totals of the rows of Client_ListPostedItems, as the posted list adds them up: issued, adjusted, returned
-- (every other kind), and issued less the other two.
USE INVENTORY;
GO

CREATE PROCEDURE Report_PostedItemTotals @IdNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT
        ISNULL(SUM(CASE WHEN ISNULL(s.CreditMemoNum, '') = '' AND ISNULL(s.MovementCode, '') <> 'A' AND s.Quantity >= 0
            THEN ABS(s.Amount) ELSE 0 END), 0) AS Posted,
        ISNULL(SUM(CASE WHEN ISNULL(s.CreditMemoNum, '') = '' AND s.MovementCode = 'A' THEN ABS(s.Amount) ELSE 0 END),
            0) AS Adjusted,
        ISNULL(SUM(CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' OR (ISNULL(s.MovementCode, '') <> 'A' AND s.Quantity < 0)
            THEN ABS(s.Amount) ELSE 0 END), 0) AS Returned,
        ISNULL(SUM(CASE WHEN ISNULL(s.CreditMemoNum, '') = '' AND ISNULL(s.MovementCode, '') <> 'A' AND s.Quantity >= 0
            THEN ABS(s.Amount) ELSE -ABS(s.Amount) END), 0) AS Net
    FROM INVENTORY..tbInvStockCard AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    WHERE s.IdNum = @IdNum AND s.RevenueID = @RevenueID;
END;
GO
