-- The billed rows of one slip of an admission, its cancellations last, each with who posted it and for which doctor.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_ChargeSlip @RefNum varchar(20), @IdNum varchar(20), @StationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.RevenueID, c.ItemID, c.Description, c.Dosage, c.Quantity, c.BilledAmount AS Amount,
        c.BilledAmount / NULLIF(c.Quantity, 0) AS UnitPrice, CASE WHEN c.Quantity < 0 THEN 1 ELSE 0 END AS IsCancellation,
        c.TransDate, COALESCE(NULLIF(c.DoctorName, ''), c.DoctorID) AS Doctor,
        CASE WHEN e.EmployeeID IS NULL THEN c.UserID ELSE CONCAT(e.FirstName, ' ', e.LastName) END AS PostedBy
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = c.UserID
    WHERE c.IdNum = @IdNum AND c.RefNum = @RefNum AND c.StationID = @StationID AND c.IsCovered = 0
    ORDER BY CASE WHEN c.Quantity < 0 THEN 1 ELSE 0 END, c.TransDate, c.IsStock, c.EntryID;
END;
GO
