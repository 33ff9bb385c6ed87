-- The unit amount that was charged for an item on a charge slip.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_GetActualAmount @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TOP 1 s.Amount / s.Quantity AS Amount
    FROM INVENTORY..tbInvStockCard AS s
    WHERE s.RefNum = @ChargeSlip AND s.ItemID = @ItemID AND s.Quantity > 0 AND ISNULL(s.CreditMemoNum, '') = ''
    ORDER BY s.SequenceNumber;
END;
GO
