-- What one of an item was billed on a charge slip, as it still stands there: 0 for an item that its package line pays
-- for. A return credits this much for each one given back.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_GetActualAmount @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT SUM(BilledAmount) / SUM(Quantity) AS Amount
    FROM INVENTORY..vwStandingMovements
    WHERE RefNum = @ChargeSlip AND ItemID = @ItemID AND TransDate IS NOT NULL
    GROUP BY RefNum, ItemID
    HAVING ROUND(SUM(Quantity), 4) > 0;
END;
GO
