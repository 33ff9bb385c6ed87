-- Every posted row, from the unit's charge record and from the stock card; cancellations are negative rows. Filter it
-- by a parameter (IdNum, HospNum or RefNum).
-- Bills and totals sum BilledAmount, or leave out the rows with IsCovered = 1: those are items that their package line
-- already pays for, so cancelling one of them alone restocks it but credits nothing.
-- A row's package is the one whose units it moves, as its posting or its reversal wrote it. The stock card's PackageID
-- marks every row of an item on a slip alike, whatever package was posted last, so it tells nothing of a row; and a
-- credit memo's row belongs to no package. PackageTag is the package that the lists of charges give, as a hospital's
-- lists give it: the stock card's tag, and the charge record's own package.
-- The pharmacy and the supply room post rows of their own, which carry none of these marks, and so may a hospital's
-- other systems: a row without them was charged alone and is not reversed, for every reader of this view.
USE BILLING;
GO

CREATE VIEW vwPatientCharges AS
SELECT c.HospNum, c.IdNum, c.RefNum, c.TransDate, c.StationID, c.RevenueID, c.ItemID, c.Description,
    c.Quantity, c.Amount, CASE WHEN c.IsCovered = 1 THEN 0 ELSE c.Amount END AS BilledAmount,
    c.PackageID, c.IsPackageLine, ISNULL(c.IsCovered, 0) AS IsCovered, ISNULL(c.IsReversed, 0) AS IsReversed,
    0 AS IsStock, c.ChargeID AS EntryID, '' AS LocationID, '' AS Dosage, c.PatientType, c.RoomID, c.DoctorID,
    c.DoctorName, c.UserID, c.PackageID AS PackageTag
FROM HEMODIALYSIS..tbKidneyCharges AS c
UNION ALL
SELECT s.HospNum, s.IdNum, s.RefNum, s.TransDate, s.StationID, s.DepartmentID AS RevenueID, s.ItemID,
    (SELECT i.ItemName FROM INVENTORY..tbInvMaster AS i WHERE i.ItemID = s.ItemID) AS Description,
    s.Quantity, s.Amount, CASE WHEN s.IsCovered = 1 THEN 0 ELSE s.Amount END AS BilledAmount,
    ISNULL(s.LinePackageID, '') AS PackageID, 0 AS IsPackageLine, ISNULL(s.IsCovered, 0) AS IsCovered,
    ISNULL(s.IsReversed, 0) AS IsReversed, 1 AS IsStock, s.SequenceNumber AS EntryID, s.LocationID, s.Dosage,
    s.PatientType, s.RoomID, s.DoctorID, s.DoctorName, s.UserID, ISNULL(s.PackageID, '') AS PackageTag
FROM INVENTORY..tbInvStockCard AS s;
GO
