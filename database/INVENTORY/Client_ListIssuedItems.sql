-- The medicines ('PH') or supplies ('CS') issued on an admission, one row for each item of a charge slip; an empty
-- @ChargeSlip lists every slip.
USE INVENTORY;
GO

CREATE PROCEDURE Client_ListIssuedItems @IdNum varchar(20), @RevenueID varchar(20), @ChargeSlip varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.ItemID AS Code, MIN(m.ItemName) AS Description, s.RefNum AS [Charge Slip],
        SUM(s.Quantity) AS [Qty. Issued], MIN(s.TransDate) AS [Date Issued]
    FROM INVENTORY..tbInvStockCard AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    WHERE s.IdNum = @IdNum AND s.RevenueID = @RevenueID AND s.Quantity > 0 AND ISNULL(s.CreditMemoNum, '') = ''
        AND (@ChargeSlip = '' OR s.RefNum = @ChargeSlip)
    GROUP BY s.RefNum, s.ItemID
    ORDER BY MIN(s.TransDate), s.RefNum, MIN(m.ItemName);
END;
GO
