-- The packages of an admission with what stands of each, one row for each package and slip. A package was either
-- charged as one line or loaded into the slip item by item.
-- A package line stands at what its own rows bill. A loaded package stands at what is left of the units of its items:
-- a return, and the reversal of a charge request, which names no package, take back an item's units charged alone
-- first, then those of the loaded packages, at what they were billed, the package loaded first before the next, and
-- last a package line's, for nothing.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Get_Package_Charges @HospNum varchar(20), @IdNum varchar(20), @StationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT posted.Package AS [Package ID.],
        COALESCE(
            (SELECT MIN(h.PackageName) FROM HEMODIALYSIS..tbHemoPackage AS h WHERE h.PackageCode = posted.Package),
            (SELECT a.PackageName FROM STATION..tbAdmPackage AS a WHERE a.PackageID = posted.Package),
            posted.Package
        ) AS [Package Name],
        ROUND(posted.Amount + ISNULL(loaded.Amount, 0), 2) AS Amount, posted.RefNum AS ChargeSlip
    FROM (
        SELECT CASE WHEN IsPackageLine = 1 THEN ItemID ELSE PackageID END AS Package, RefNum,
            SUM(CASE WHEN IsPackageLine = 1 THEN BilledAmount ELSE 0 END) AS Amount, MIN(TransDate) AS TransDate
        FROM BILLING..vwPatientCharges
        WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
            AND (IsPackageLine = 1 OR PackageID <> '')
        GROUP BY CASE WHEN IsPackageLine = 1 THEN ItemID ELSE PackageID END, RefNum
    ) AS posted
    LEFT JOIN (
        SELECT cut.Package, cut.RefNum,
            SUM(CASE WHEN cut.Amount <= 0 THEN 0 WHEN cut.Taken - cut.Before <= 0 THEN cut.Amount
                WHEN cut.Taken - cut.Before >= cut.Amount THEN 0 ELSE cut.Amount - (cut.Taken - cut.Before) END)
                AS Amount
        FROM (
            -- of each item of a loaded package, what it bills, what was taken back of the loaded units of the item,
            -- and what the packages loaded before it bill of the item, which were taken back first
            SELECT lots.Package, lots.RefNum, lots.Amount,
                CASE WHEN items.Standing > 0 THEN items.Loaded - items.Standing ELSE items.Loaded END AS Taken,
                ISNULL(SUM(CASE WHEN earlier.Amount > 0 THEN earlier.Amount ELSE 0 END), 0) AS Before
            FROM (
                SELECT PackageID AS Package, RefNum, IsStock,
                    CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END AS RevenueID, ItemID, SUM(Amount) AS Amount,
                    MIN(EntryID) AS FirstEntry
                FROM BILLING..vwPatientCharges
                WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
                    AND ISNULL(IsPackageLine, 0) = 0 AND ISNULL(IsCovered, 0) = 0 AND PackageID <> ''
                GROUP BY PackageID, RefNum, IsStock, CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END, ItemID
            ) AS lots
            LEFT JOIN (
                SELECT PackageID AS Package, RefNum, IsStock,
                    CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END AS RevenueID, ItemID, SUM(Amount) AS Amount,
                    MIN(EntryID) AS FirstEntry
                FROM BILLING..vwPatientCharges
                WHERE IdNum = @IdNum AND ISNULL(IsPackageLine, 0) = 0 AND ISNULL(IsCovered, 0) = 0 AND PackageID <> ''
                GROUP BY PackageID, RefNum, IsStock, CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END, ItemID
            ) AS earlier
                ON earlier.RefNum = lots.RefNum AND earlier.IsStock = lots.IsStock
                AND earlier.RevenueID = lots.RevenueID AND earlier.ItemID = lots.ItemID
                AND earlier.FirstEntry < lots.FirstEntry
            INNER JOIN (
                -- of each item on a slip, what its loaded units bill, and what stands of them once the returns took
                -- theirs: all of them at all that they billed, else the return's amount beyond the units charged alone
                SELECT kinds.RefNum, kinds.IsStock, kinds.RevenueID, kinds.ItemID, kinds.Loaded,
                    CASE WHEN kinds.PoolQuantity <= CASE WHEN kinds.ReturnedQuantity > kinds.AloneQuantity
                            THEN kinds.ReturnedQuantity - kinds.AloneQuantity ELSE 0 END THEN 0
                        WHEN kinds.ReturnedQuantity <= kinds.AloneQuantity THEN kinds.PoolAmount
                        ELSE kinds.PoolAmount - kinds.ReturnedAmount
                            + CASE WHEN kinds.AloneQuantity > 0 THEN kinds.AloneAmount ELSE 0 END END AS Standing
                FROM (
                    -- a reversal that names no line took what it took beyond the units charged alone from those of
                    -- the loaded packages
                    SELECT sums.RefNum, sums.IsStock, sums.RevenueID, sums.ItemID, sums.LoadedAmount AS Loaded,
                        CASE WHEN sums.AloneQuantity > 0 THEN sums.AloneQuantity ELSE 0 END AS AloneQuantity,
                        CASE WHEN sums.AloneAmount > 0 THEN sums.AloneAmount ELSE 0 END AS AloneAmount,
                        sums.LoadedQuantity + CASE WHEN sums.AloneQuantity < 0 THEN sums.AloneQuantity ELSE 0 END
                            AS PoolQuantity,
                        sums.LoadedAmount + CASE WHEN sums.AloneAmount < 0 THEN sums.AloneAmount ELSE 0 END
                            AS PoolAmount,
                        CASE WHEN sums.ReturnedQuantity > 0 THEN sums.ReturnedQuantity ELSE 0 END AS ReturnedQuantity,
                        sums.ReturnedAmount
                    FROM (
                        SELECT units.RefNum, units.IsStock, units.RevenueID, units.ItemID,
                            ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Quantity ELSE 0 END), 4) AS AloneQuantity,
                            ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Amount ELSE 0 END), 2) AS AloneAmount,
                            ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Quantity ELSE 0 END), 4) AS LoadedQuantity,
                            ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Amount ELSE 0 END), 2) AS LoadedAmount,
                            ROUND(-SUM(CASE WHEN units.Kind = 'R' THEN units.Quantity ELSE 0 END), 4)
                                AS ReturnedQuantity,
                            ROUND(-SUM(CASE WHEN units.Kind = 'R' THEN units.Amount ELSE 0 END), 2) AS ReturnedAmount
                        FROM (
                            SELECT m.RefNum, 1 AS IsStock, '' AS RevenueID, m.ItemID, m.Kind, m.Quantity, m.Amount
                            FROM INVENTORY..vwStandingMovements AS m
                            WHERE m.IdNum = @IdNum
                            UNION ALL
                            SELECT c.RefNum, 0 AS IsStock, c.RevenueID, c.ItemID,
                                CASE WHEN c.IsCovered = 1 THEN 'P' WHEN c.PackageID <> '' THEN 'L' ELSE 'A' END AS Kind,
                                c.Quantity, c.Amount
                            FROM BILLING..vwPatientCharges AS c
                            WHERE c.IdNum = @IdNum AND c.IsStock = 0
                        ) AS units
                        GROUP BY units.RefNum, units.IsStock, units.RevenueID, units.ItemID
                    ) AS sums
                ) AS kinds
            ) AS items
                ON items.RefNum = lots.RefNum AND items.IsStock = lots.IsStock AND items.RevenueID = lots.RevenueID
                AND items.ItemID = lots.ItemID
            GROUP BY lots.Package, lots.RefNum, lots.IsStock, lots.RevenueID, lots.ItemID, lots.Amount, items.Loaded,
                items.Standing
        ) AS cut
        GROUP BY cut.Package, cut.RefNum
    ) AS loaded ON loaded.Package = posted.Package AND loaded.RefNum = posted.RefNum
    ORDER BY posted.TransDate, posted.RefNum;
END;
GO
