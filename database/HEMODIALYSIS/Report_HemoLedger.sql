-- A patient's billed lines of a period, admission by admission, each with the treatments of its admission counted.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_HemoLedger @HospNum varchar(20), @StartDate datetime, @EndDate datetime AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.IdNum, CASE WHEN c.PatientType = 'I' THEN 'Admission' ELSE 'Visit' END AS VisitKind,
        ISNULL(t.Treatments, 0) AS VisitTreatments, c.TransDate, c.RefNum, c.RevenueID, c.ItemID, c.Description, c.Quantity,
        c.BilledAmount AS Amount
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN (
        SELECT IdNum, COUNT(*) AS Treatments FROM HEMODIALYSIS..vwTreatments
        WHERE HospNum = @HospNum AND TransDate >= @StartDate AND TransDate < DATEADD(day, 1, @EndDate)
            AND Recordstatus IS NOT NULL
        GROUP BY IdNum
    ) AS t ON t.IdNum = c.IdNum
    WHERE c.HospNum = @HospNum AND @HospNum <> '' AND c.TransDate >= @StartDate
        AND c.TransDate < DATEADD(day, 1, @EndDate) AND c.IsCovered = 0
    ORDER BY c.IdNum, c.TransDate, c.RefNum, c.IsStock, c.EntryID;
END;
GO
