-- The PhilHealth members among the registrations open during a period: their treatments and charges of the period,
-- what PhilHealth covers at its rate for one treatment (never more than was charged), and what is left to pay. The
-- rate is the report's own: its template passes it.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_PhilHealthCensus @StartDate datetime, @EndDate datetime, @CoveragePerTreatment money AS
BEGIN
    SET NOCOUNT ON;
    SELECT @CoveragePerTreatment AS CoveragePerTreatment, p.PatientName, p.HospNum, p.IdNum, p.PatientType, p.AdmDate, p.MedicareID, p.MedTypeDesc, p.Treatments,
        p.Charges, CASE WHEN p.Coverage < p.Charges THEN p.Coverage ELSE p.Charges END AS Coverage,
        p.Charges - CASE WHEN p.Coverage < p.Charges THEN p.Coverage ELSE p.Charges END AS Balance
    FROM (
        SELECT r.PatientName, r.HospNum, r.IdNum, r.PatientType, r.AdmDate, h.MedicareID, h.MedTypeDesc,
            ISNULL(t.Treatments, 0) AS Treatments, ISNULL(t.Treatments, 0) * @CoveragePerTreatment AS Coverage,
            ISNULL((SELECT SUM(c.BilledAmount) FROM BILLING..vwPatientCharges AS c
                    WHERE c.IdNum = r.IdNum AND c.TransDate >= @StartDate
                        AND c.TransDate < DATEADD(day, 1, @EndDate)), 0) AS Charges
        FROM HEMODIALYSIS..vwRegistrations AS r
        INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = r.RegistrationID
        LEFT JOIN (
            SELECT IdNum, COUNT(*) AS Treatments FROM HEMODIALYSIS..vwTreatments
            WHERE TransDate >= @StartDate AND TransDate < DATEADD(day, 1, @EndDate) AND Recordstatus IS NOT NULL
            GROUP BY IdNum
        ) AS t ON t.IdNum = r.IdNum
        WHERE r.OPDStatus <> 'R' AND ISNULL(h.MedicareID, '') <> '' AND r.AdmDate < DATEADD(day, 1, @EndDate)
            AND (r.DcrDate IS NULL OR r.DcrDate >= @StartDate)
    ) AS p
    ORDER BY p.PatientName, p.IdNum;
END;
GO
