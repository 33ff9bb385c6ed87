-- The packages of an admission with what stands of each, one row for each package and slip. A package was either
-- charged as one line or loaded into the slip item by item.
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
        posted.Amount, posted.RefNum AS ChargeSlip
    FROM (
        SELECT CASE WHEN IsPackageLine = 1 THEN ItemID ELSE PackageID END AS Package, RefNum,
            ROUND(SUM(BilledAmount), 2) AS Amount, MIN(TransDate) AS TransDate
        FROM BILLING..vwPatientCharges
        WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
            AND (IsPackageLine = 1 OR PackageID <> '')
        GROUP BY CASE WHEN IsPackageLine = 1 THEN ItemID ELSE PackageID END, RefNum
    ) AS posted
    ORDER BY posted.TransDate, posted.RefNum;
END;
GO
