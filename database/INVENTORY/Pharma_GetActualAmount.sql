-- What one of an item was billed on a charge slip, as it still stands there: 0 for an item that its package line pays
-- for. A return credits this much for each one given back.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_GetActualAmount @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TOP 1 v.BilledAmount / v.Quantity AS Amount
    FROM INVENTORY..vwStandingItems AS v
    WHERE v.RefNum = @ChargeSlip AND v.ItemID = @ItemID AND v.Quantity > 0
    ORDER BY v.IssuedOn;
END;
GO
