-- What still stands of a service or a fee on a charge slip of an admission, in the columns of
-- INVENTORY..Client_GetStandingItem: the sums of the rows that are billed (charged alone or loaded with a package
-- item by item, which nothing tells apart: a reversal of a charge request names no package) and of those that a
-- package line pays for, each with its cancellations and reversals. Nothing of a service is returned, nor waits to
-- be. Given a line of a package's items by its package and its amount, LineUnits tells the kind of that line's units,
-- as a cancellation would take it. No row when the slip never held the item.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_GetStandingCharge
    @IdNum varchar(20), @RefNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @PackageID varchar(20) = '',
    @Amount money = 0
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(SUM(CASE WHEN c.IsCovered = 0 THEN c.Quantity ELSE 0 END), 4) AS AloneQuantity,
        ROUND(SUM(CASE WHEN c.IsCovered = 0 THEN c.Amount ELSE 0 END), 2) AS AloneAmount,
        0 AS LoadedQuantity, 0 AS LoadedAmount,
        ROUND(SUM(CASE WHEN c.IsCovered = 1 THEN c.Quantity ELSE 0 END), 4) AS PackageQuantity,
        ROUND(SUM(CASE WHEN c.IsCovered = 1 THEN c.Amount ELSE 0 END), 2) AS PackageAmount,
        0 AS ReturnedQuantity, 0 AS ReturnedAmount,
        CASE WHEN @PackageID = '' THEN 'A' ELSE ISNULL((
            SELECT TOP 1 CASE WHEN l.IsCovered = 1 THEN 'P' ELSE 'A' END FROM HEMODIALYSIS..tbKidneyCharges AS l
            WHERE l.IdNum = @IdNum AND l.RefNum = @RefNum AND l.RevenueID = @RevenueID AND l.ItemID = @ItemID
                AND l.Quantity > 0 AND l.PackageID = @PackageID
            ORDER BY l.IsReversed, ABS(l.Amount - @Amount), l.IsCovered, l.ChargeID
        ), 'A') END AS LineUnits,
        0 AS PendingRequests, 0 AS PendingQuantity, '' AS PendingCreditMemo
    FROM HEMODIALYSIS..tbKidneyCharges AS c
    WHERE c.IdNum = @IdNum AND c.RefNum = @RefNum AND c.RevenueID = @RevenueID AND c.ItemID = @ItemID
    GROUP BY c.IdNum;
END;
GO
