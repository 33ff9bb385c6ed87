-- The breakdown of a package on one slip; reversals show as negative rows.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_GetPackageCharges @IdNum varchar(20), @RefNum varchar(20), @PackageCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ItemID AS [Item Code], Description, Quantity, Amount
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND PackageID = @PackageCode
    ORDER BY CASE WHEN Quantity < 0 THEN 1 ELSE 0 END, IsStock, EntryID;
END;
GO
