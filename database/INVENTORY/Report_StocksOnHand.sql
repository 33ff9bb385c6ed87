-- The stock of the locations that the unit charges from, valued at the out-patient price.
USE INVENTORY;
GO

CREATE PROCEDURE Report_StocksOnHand AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.LocationID, ISNULL(l.Location, s.LocationID) AS Location, m.ItemID, m.ItemName, m.GenericName, m.Unit,
        ISNULL(s.OnHand, 0) AS OnHand, s.SellingPriceOut AS Price,
        ROUND(ISNULL(s.OnHand, 0) * s.SellingPriceOut, 2) AS StockValue
    FROM INVENTORY..tbInvent AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    LEFT JOIN INVENTORY..tbInvLocation AS l ON l.LocationID = s.LocationID
    WHERE s.LocationID IN (SELECT r.LocationID FROM BUILD_FILE..tbCoRevenueCode AS r)
    ORDER BY l.Location, m.ItemName;
END;
GO
