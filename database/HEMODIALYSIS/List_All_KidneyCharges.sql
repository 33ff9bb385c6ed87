-- The slip lines of an admission, stock lines and cancellations included. A package shows as its own line, without the
-- items it pays for. The last three columns are not shown; a cancellation hands them on. The package is the one that
-- the stock card tags the item with on the slip, as a hospital's list gives it; which units a line moves, the program
-- reads in HEMODIALYSIS..Client_ListChargeKinds.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE List_All_KidneyCharges @HospNum varchar(20), @IdNum varchar(20), @StationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RevenueID AS [Dept.], ItemID AS [Item. #], Description AS [Item Description], Quantity AS QTY, Amount,
        RefNum AS ChargeSlip, UserID AS Initial, LocationID AS [Location #], LocationID, PackageTag AS PackageID,
        Dosage
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID) AND IsCovered = 0
    ORDER BY TransDate, RefNum, CASE WHEN Quantity < 0 THEN 1 ELSE 0 END, IsStock, EntryID;
END;
GO
