-- The items posted under a package on any slip of an admission, in the columns of List_All_KidneyCharges: the rows
-- whose units are the package's, each under that package. A hospital's list may choose them by the stock card's tag,
-- and give that as their package; which units a line moves, the program reads in HEMODIALYSIS..Client_ListChargeKinds.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE List_All_KidneyCharges_Package
    @HospNum varchar(20), @IdNum varchar(20), @StationID varchar(20), @PackageID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT RevenueID AS [Dept.], ItemID AS [Item. #], Description AS [Item Description], Quantity AS QTY, Amount,
        RefNum AS ChargeSlip, UserID AS Initial, LocationID AS [Location #], LocationID, PackageID, Dosage
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
        AND PackageID = @PackageID AND PackageID <> ''
    ORDER BY TransDate, RefNum, CASE WHEN Quantity < 0 THEN 1 ELSE 0 END, IsStock, EntryID;
END;
GO
