-- The items of an admission package. The pickers draw the mark ('1' used, '2' un-used) in the empty first column.
-- Without a department the last two columns are empty: the generic picker puts the specimen and section there.
USE STATION;
GO

CREATE PROCEDURE sp_Get_ADMPackage_Items @PackageID varchar(20), @DepartmentNo int = NULL AS
BEGIN
    SET NOCOUNT ON;
    SELECT '' AS Picture, i.ItemID AS Code, i.RevenueID AS Revenue, i.Description, i.Quantity AS Qty, i.Amount AS Amt,
        ISNULL(r.LocationID, '') AS Location, CASE WHEN i.IsUsed = 1 THEN '1' ELSE '2' END AS Mark,
        CASE WHEN @DepartmentNo IS NULL THEN '' ELSE ISNULL(r.LocationID, '') END AS LocationID,
        CASE WHEN @DepartmentNo IS NULL THEN '' ELSE ISNULL(i.Dosage, '') END AS Dosage
    FROM STATION..tbAdmPackageItem AS i
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = i.RevenueID
    WHERE i.PackageID = @PackageID
    ORDER BY i.PackageItemID;
END;
GO
