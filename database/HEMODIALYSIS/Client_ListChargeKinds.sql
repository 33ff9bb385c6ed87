-- Which units each posted row of an admission moves, and the package whose line it is among, as its posting or its
-- reversal wrote them: 'A' units charged alone, 'L' those of a package loaded into the slip item by item, 'P' those
-- that a package line pays for. A list of charges shows neither: the package that it gives is the one that the stock
-- card tags the item with on the slip, written alike onto every row of the item there. The program finds a listed line
-- here among the rows that show what it shows (slip, department, item, quantity and amount), by its place among the
-- lines of its list that look the same; so the rows come in the order in which the lists give them.
-- With no package these are the rows of the list of charges entered and of the late charges, which leave out the units
-- that a package line pays for. With a package they are the rows of that package's list of items: its own rows first,
-- then those that only its tag names, which a list that goes by the tag shows among them.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_ListChargeKinds @IdNum varchar(20), @PackageID varchar(20) = '' AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.RefNum, c.RevenueID, c.ItemID, c.Quantity, c.Amount,
        CASE WHEN ISNULL(c.IsCovered, 0) = 1 THEN 'P' WHEN c.PackageID <> '' THEN 'L' ELSE 'A' END AS Kind,
        c.PackageID
    FROM BILLING..vwPatientCharges AS c
    WHERE c.IdNum = @IdNum
        AND ((@PackageID = '' AND ISNULL(c.IsCovered, 0) = 0)
            OR (@PackageID <> '' AND (c.PackageID = @PackageID OR c.PackageTag = @PackageID)))
    ORDER BY CASE WHEN c.PackageID = @PackageID THEN 0 ELSE 1 END, c.TransDate, c.IsStock, c.EntryID;
END;
GO
