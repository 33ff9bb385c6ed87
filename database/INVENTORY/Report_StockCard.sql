-- The stock card of a period for the unit's medicines ('PH') or supplies ('CS'): each movement of each item at the
-- unit's locations, with the item's balance before and after the period. An issue takes from the shelf and its
-- reversal puts back; the side that a movement does not touch is null. Items without a movement are listed while
-- they have stock.
USE INVENTORY;
GO

CREATE PROCEDURE Report_StockCard @StartDate datetime, @EndDate datetime, @StockCardDeptCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT b.LocationID, ISNULL(l.Location, b.LocationID) AS Location, b.ItemID, m.ItemName, m.Unit,
        CONCAT(m.ItemName, ' - ', ISNULL(l.Location, b.LocationID)) AS Item, b.Closing + b.Moved AS Opening,
        b.Closing, s.TransDate, COALESCE(NULLIF(s.CreditMemoNum, ''), s.RefNum) AS RefNum,
        RTRIM(CONCAT(p.LastName, ', ', p.FirstName, ' ', p.MiddleName)) AS PatientName,
        CASE WHEN s.Quantity < 0 THEN -s.Quantity END AS QuantityIn,
        CASE WHEN s.Quantity > 0 THEN s.Quantity END AS QuantityOut
    FROM (
        -- Each item's card is read from the end of the period on, and through the period, once for the item: DISTINCT
        -- keeps the sums from being taken again for each of its movements.
        SELECT DISTINCT i.LocationID, i.ItemID,
            ISNULL(i.OnHand, 0) + ISNULL((
                SELECT SUM(c.Quantity) FROM INVENTORY..tbInvStockCard AS c
                WHERE c.LocationID = i.LocationID AND c.ItemID = i.ItemID AND c.TransDate >= DATEADD(day, 1, @EndDate)
            ), 0) AS Closing,
            ISNULL((
                SELECT SUM(c.Quantity) FROM INVENTORY..tbInvStockCard AS c
                WHERE c.LocationID = i.LocationID AND c.ItemID = i.ItemID AND c.TransDate >= @StartDate
                    AND c.TransDate < DATEADD(day, 1, @EndDate)
            ), 0) AS Moved
        FROM INVENTORY..tbInvent AS i
        WHERE i.LocationID IN (
            SELECT r.LocationID FROM BUILD_FILE..tbCoRevenueCode AS r WHERE r.StockCardRevenueID = @StockCardDeptCode
        )
    ) AS b
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = b.ItemID
    LEFT JOIN INVENTORY..tbInvLocation AS l ON l.LocationID = b.LocationID
    LEFT JOIN INVENTORY..tbInvStockCard AS s
        ON s.LocationID = b.LocationID AND s.ItemID = b.ItemID AND s.TransDate >= @StartDate
            AND s.TransDate < DATEADD(day, 1, @EndDate)
    LEFT JOIN PATIENT_DATA..tbMaster AS p ON p.HospNum = s.HospNum
    WHERE s.SequenceNumber IS NOT NULL OR b.Closing <> 0
    ORDER BY m.ItemName, ISNULL(l.Location, b.LocationID), b.ItemID, s.TransDate, s.SequenceNumber;
END;
GO
