-- The items of a hemodialysis package as it is defined now. A stock item has a location and a stock type (InvCode).
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_GetPackageItems @PackageCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.RevenueID, p.ItemID, p.Quantity, p.Amount, r.StockCardRevenueID AS InvCode, r.LocationID, p.ItemDescription
    FROM HEMODIALYSIS..tbHemoPackage AS p
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = p.RevenueID
    WHERE p.PackageCode = @PackageCode
    ORDER BY p.PackageItemID;
END;
GO
