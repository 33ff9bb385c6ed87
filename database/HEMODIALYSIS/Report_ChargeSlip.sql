-- The billed rows of one slip of an admission, its cancellations last, each with who posted it and for which doctor.
-- Under the unit's revenue code the slip is a cash assessment, and its lines are the assessment's.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_ChargeSlip @RefNum varchar(20), @IdNum varchar(20), @StationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT x.RevenueID, x.ItemID, x.Description, x.Dosage, x.Quantity, x.Amount, x.UnitPrice, x.IsCancellation,
        x.TransDate, x.Doctor, x.PostedBy
    FROM (
        -- A late charge may be posted without a description: the service's or the doctor's name stands in for it.
        SELECT c.RevenueID, c.ItemID,
            COALESCE(NULLIF(c.Description, ''), s.OtherRevenue,
                CASE WHEN d.DoctorID IS NOT NULL THEN CONCAT('(PF) DR. ', d.LastName, ', ', d.FirstName) END)
                AS Description,
            c.Dosage, c.Quantity, c.BilledAmount AS Amount,
            c.BilledAmount / NULLIF(c.Quantity, 0) AS UnitPrice,
            CASE WHEN c.Quantity < 0 THEN 1 ELSE 0 END AS IsCancellation,
            c.TransDate, COALESCE(NULLIF(c.DoctorName, ''), c.DoctorID) AS Doctor,
            CASE WHEN e.EmployeeID IS NULL THEN c.UserID ELSE CONCAT(e.FirstName, ' ', e.LastName) END AS PostedBy,
            c.IsStock AS SortStock, c.EntryID AS SortEntry
        FROM BILLING..vwPatientCharges AS c
        LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = c.UserID
        LEFT JOIN BUILD_FILE..TbCoOtherRevenue AS s ON s.OtherSectionID = c.RevenueID AND s.OtherRevenueID = c.ItemID
        LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON c.RevenueID = 'MD' AND d.DoctorID = c.ItemID
        WHERE c.IdNum = @IdNum AND c.RefNum = @RefNum AND c.StationID = @StationID AND c.IsCovered = 0
        UNION ALL
        SELECT a.RevenueID, a.ItemID, a.Description, '' AS Dosage, a.Quantity, a.Amount,
            a.Amount / NULLIF(a.Quantity, 0) AS UnitPrice, 0 AS IsCancellation, a.TransDate,
            COALESCE(NULLIF(a.DoctorName, ''), a.DoctorID) AS Doctor,
            CASE WHEN e.EmployeeID IS NULL THEN a.UserID ELSE CONCAT(e.FirstName, ' ', e.LastName) END AS PostedBy,
            0 AS SortStock, a.AssessmentID AS SortEntry
        FROM BILLING..tbCashAssessment AS a
        LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = a.UserID
        WHERE a.Refnum = @RefNum AND a.IdNum = @IdNum
            AND @StationID = (SELECT ISNULL(MAX(k.RevenueID), 'HD') FROM HEMODIALYSIS..tbKidneySettings AS k)
    ) AS x
    ORDER BY x.IsCancellation, x.TransDate, x.SortStock, x.SortEntry;
END;
GO
