-- One drug or supply of a location. @IdNum serves a hospital that prices by patient; these prices are the same for all.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetDrug @LocationID varchar(20), @ItemID varchar(max), @IdNum varchar(20) = NULL AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.ItemID AS DrugCode, m.ItemName AS DrugName, s.SellingPriceIn, s.SellingPriceOut,
        ISNULL(s.OnHand, 0) AS StockOnHand, ISNULL(m.Status, 0) AS Status, ISNULL(m.Description, '') AS Description,
        ISNULL(m.GenericName, '') AS GenericName, ISNULL(m.ClassificationCode, '') AS ClassificationCode,
        ISNULL(m.Classification, '') AS Classification
    FROM INVENTORY..tbInvent AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    WHERE s.LocationID = @LocationID AND s.ItemID = @ItemID;
END;
GO
