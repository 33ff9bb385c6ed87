-- The packages of an admission with what stands of each, one row for each package and slip. A package was either
-- charged as one line or loaded into the slip item by item.
-- A package line stands at what its own rows bill. A loaded package stands at what is left of the units of its items:
-- a return, and the reversal of a charge request, which names no package, take back an item's units charged alone
-- first, then those of the loaded packages, at what they were billed, and last a package line's, for nothing. What
-- they take of the loaded units is shared by the packages loaded with the item on the slip, by what each still bills.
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
        SELECT lots.Package, lots.RefNum,
            SUM(CASE WHEN lots.Amount > 0 AND items.Loaded > 0 AND items.Standing > 0
                THEN items.Standing * lots.Amount / items.Loaded ELSE 0 END) AS Amount
        FROM (
            -- what each loaded package's rows of an item bill, its own cancellations taken off
            SELECT PackageID AS Package, RefNum, IsStock, CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END AS RevenueID,
                ItemID, SUM(Amount) AS Amount
            FROM BILLING..vwPatientCharges
            WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
                AND ISNULL(IsPackageLine, 0) = 0 AND ISNULL(IsCovered, 0) = 0 AND PackageID <> ''
            GROUP BY PackageID, RefNum, IsStock, CASE WHEN IsStock = 1 THEN '' ELSE RevenueID END, ItemID
        ) AS lots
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
                -- a reversal that names no line took what it took beyond the units charged alone from those of the
                -- loaded packages
                SELECT sums.RefNum, sums.IsStock, sums.RevenueID, sums.ItemID, sums.LoadedAmount AS Loaded,
                    CASE WHEN sums.AloneQuantity > 0 THEN sums.AloneQuantity ELSE 0 END AS AloneQuantity,
                    CASE WHEN sums.AloneAmount > 0 THEN sums.AloneAmount ELSE 0 END AS AloneAmount,
                    sums.LoadedQuantity + CASE WHEN sums.AloneQuantity < 0 THEN sums.AloneQuantity ELSE 0 END
                        AS PoolQuantity,
                    sums.LoadedAmount + CASE WHEN sums.AloneAmount < 0 THEN sums.AloneAmount ELSE 0 END AS PoolAmount,
                    CASE WHEN sums.ReturnedQuantity > 0 THEN sums.ReturnedQuantity ELSE 0 END AS ReturnedQuantity,
                    sums.ReturnedAmount
                FROM (
                    SELECT units.RefNum, units.IsStock, units.RevenueID, units.ItemID,
                        ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Quantity ELSE 0 END), 4) AS AloneQuantity,
                        ROUND(SUM(CASE WHEN units.Kind = 'A' THEN units.Amount ELSE 0 END), 2) AS AloneAmount,
                        ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Quantity ELSE 0 END), 4) AS LoadedQuantity,
                        ROUND(SUM(CASE WHEN units.Kind = 'L' THEN units.Amount ELSE 0 END), 2) AS LoadedAmount,
                        ROUND(-SUM(CASE WHEN units.Kind = 'R' THEN units.Quantity ELSE 0 END), 4) AS ReturnedQuantity,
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
        GROUP BY lots.Package, lots.RefNum
    ) AS loaded ON loaded.Package = posted.Package AND loaded.RefNum = posted.RefNum
    ORDER BY posted.TransDate, posted.RefNum;
END;
GO
