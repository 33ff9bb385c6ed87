-- How much of an item was issued on an admission; 0 when nothing was.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetQuantityIssued @ItemID varchar(20), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(SUM(Quantity), 0) AS QuantityIssued
    FROM INVENTORY..tbInvStockCard
    WHERE IdNum = @IdNum AND ItemID = @ItemID AND Quantity > 0 AND ISNULL(CreditMemoNum, '') = '';
END;
GO
