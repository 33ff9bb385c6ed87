-- The medicines ('PH') or supplies ('CS') that still stand on the charge slips of an admission, one row for each item
-- of a slip, with the quantity that still stands; an empty @ChargeSlip lists every slip.
USE INVENTORY;
GO

CREATE PROCEDURE Client_ListIssuedItems @IdNum varchar(20), @RevenueID varchar(20), @ChargeSlip varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.ItemID AS Code, m.ItemName AS Description, v.RefNum AS [Charge Slip], v.Quantity AS [Qty. Issued],
        v.IssuedOn AS [Date Issued]
    FROM INVENTORY..vwStandingItems AS v
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = v.ItemID
    WHERE v.IdNum = @IdNum AND v.RevenueID = @RevenueID AND v.Quantity > 0
        AND (@ChargeSlip = '' OR v.RefNum = @ChargeSlip)
    ORDER BY v.IssuedOn, v.RefNum, m.ItemName;
END;
GO
