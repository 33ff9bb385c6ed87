-- Works an item's stock on hand out afresh from its opening balance and its stock card.
USE INVENTORY;
GO

CREATE PROCEDURE sp_Inv_UpdateBalance @ItemID varchar(20), @LocationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE INVENTORY..tbInvent SET OnHand = OpeningBalance - (
        SELECT ISNULL(SUM(s.Quantity), 0) FROM INVENTORY..tbInvStockCard AS s
        WHERE s.ItemID = @ItemID AND s.LocationID = @LocationID
    )
    WHERE ItemID = @ItemID AND LocationID = @LocationID;
END;
GO
