-- The medicines ('PH') or supplies ('CS') that still stand on the charge slips of an admission, one row for each item
-- of a slip, with the quantity that still stands; an empty @ChargeSlip lists every slip.
USE INVENTORY;
GO

CREATE PROCEDURE Client_ListIssuedItems @IdNum varchar(20), @RevenueID varchar(20), @ChargeSlip varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.ItemID AS Code, MIN(m.ItemName) AS Description, v.RefNum AS [Charge Slip],
        ROUND(SUM(v.Quantity), 4) AS [Qty. Issued], MIN(v.TransDate) AS [Date Issued]
    FROM INVENTORY..vwStandingMovements AS v
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = v.ItemID
    WHERE v.IdNum = @IdNum AND v.RevenueID = @RevenueID AND (@ChargeSlip = '' OR v.RefNum = @ChargeSlip)
    GROUP BY v.RefNum, v.ItemID
    HAVING ROUND(SUM(v.Quantity), 4) > 0
    ORDER BY MIN(v.TransDate), v.RefNum, MIN(m.ItemName);
END;
GO
