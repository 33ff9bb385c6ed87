-- The stock card of a period for the unit's medicines ('PH') or supplies ('CS'): each movement of each item at the
-- unit's locations, with the item's balance before and after the period. An issue takes from the shelf and its
-- reversal puts back. Items without a movement are listed while they have stock.
USE INVENTORY;
GO

CREATE PROCEDURE Report_StockCard @StartDate datetime, @EndDate datetime, @StockCardDeptCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT i.LocationID, ISNULL(l.Location, i.LocationID) AS Location, i.ItemID, m.ItemName, m.Unit,
        CONCAT(m.ItemName, ' - ', ISNULL(l.Location, i.LocationID)) AS Item,
        ISNULL(i.OnHand, 0) + ISNULL(later.Quantity, 0) + ISNULL(period.Quantity, 0) AS Opening,
        ISNULL(i.OnHand, 0) + ISNULL(later.Quantity, 0) AS Closing,
        s.TransDate, COALESCE(NULLIF(s.CreditMemoNum, ''), s.RefNum) AS RefNum,
        RTRIM(CONCAT(p.LastName, ', ', p.FirstName, ' ', p.MiddleName)) AS PatientName,
        CASE WHEN s.Quantity < 0 THEN -s.Quantity ELSE 0 END AS QuantityIn,
        CASE WHEN s.Quantity > 0 THEN s.Quantity ELSE 0 END AS QuantityOut
    FROM INVENTORY..tbInvent AS i
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = i.ItemID
    LEFT JOIN INVENTORY..tbInvLocation AS l ON l.LocationID = i.LocationID
    LEFT JOIN (
        SELECT LocationID, ItemID, SUM(Quantity) AS Quantity FROM INVENTORY..tbInvStockCard
        WHERE TransDate >= DATEADD(day, 1, @EndDate)
        GROUP BY LocationID, ItemID
    ) AS later ON later.LocationID = i.LocationID AND later.ItemID = i.ItemID
    LEFT JOIN (
        SELECT LocationID, ItemID, SUM(Quantity) AS Quantity FROM INVENTORY..tbInvStockCard
        WHERE TransDate >= @StartDate AND TransDate < DATEADD(day, 1, @EndDate)
        GROUP BY LocationID, ItemID
    ) AS period ON period.LocationID = i.LocationID AND period.ItemID = i.ItemID
    LEFT JOIN INVENTORY..tbInvStockCard AS s
        ON s.LocationID = i.LocationID AND s.ItemID = i.ItemID AND s.TransDate >= @StartDate
            AND s.TransDate < DATEADD(day, 1, @EndDate)
    LEFT JOIN PATIENT_DATA..tbMaster AS p ON p.HospNum = s.HospNum
    WHERE i.LocationID IN (
            SELECT r.LocationID FROM BUILD_FILE..tbCoRevenueCode AS r WHERE r.StockCardRevenueID = @StockCardDeptCode
        )
        AND (s.SequenceNumber IS NOT NULL OR ISNULL(i.OnHand, 0) + ISNULL(later.Quantity, 0) <> 0)
    ORDER BY m.ItemName, ISNULL(l.Location, i.LocationID), i.ItemID, s.TransDate, s.SequenceNumber;
END;
GO
