-- What still stands of a service or a fee on a charge slip of an admission, in the columns of
-- INVENTORY..Client_GetStandingItem: the sums of its rows in the charge record by the kind of their units, each with
-- its cancellations and reversals. A row that a package line pays for is marked covered; one of a package loaded into
-- the slip item by item carries that package; any other was charged alone, and so is the reversal of a charge request,
-- which names no package. Nothing of a service is returned, nor waits to be. No row when the slip never held the item.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_GetStandingCharge
    @IdNum varchar(20), @RefNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Quantity ELSE 0 END), 4) AS AloneQuantity,
        ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Amount ELSE 0 END), 2) AS AloneAmount,
        ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Quantity ELSE 0 END), 4) AS LoadedQuantity,
        ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Amount ELSE 0 END), 2) AS LoadedAmount,
        ROUND(SUM(CASE WHEN units.Kind = 'P' THEN units.Quantity ELSE 0 END), 4) AS PackageQuantity,
        ROUND(SUM(CASE WHEN units.Kind = 'P' THEN units.Amount ELSE 0 END), 2) AS PackageAmount,
        0 AS ReturnedQuantity, 0 AS ReturnedAmount, 0 AS PendingRequests, 0 AS PendingQuantity,
        '' AS PendingCreditMemo
    FROM (
        SELECT c.IdNum, c.Quantity, c.Amount,
            CASE WHEN c.IsCovered = 1 THEN 'P' WHEN c.PackageID <> '' THEN 'L' ELSE 'A' END AS Kind
        FROM HEMODIALYSIS..tbKidneyCharges AS c
        WHERE c.IdNum = @IdNum AND c.RefNum = @RefNum AND c.RevenueID = @RevenueID AND c.ItemID = @ItemID
    ) AS units
    GROUP BY units.IdNum;
END;
GO
