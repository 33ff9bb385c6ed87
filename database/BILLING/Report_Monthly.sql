-- One row for each patient who was charged in a period on the unit's own slips: the treatments given and the billed
-- amounts by kind, as vwChargeKinds sorts them. The patients are chosen as in Report_Audit.
USE BILLING;
GO

CREATE PROCEDURE Report_Monthly
    @StartDate datetime, @EndDate datetime, @ChargeSlipSuffix varchar(5), @PatientType varchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.HospNum, MAX(RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName))) AS PatientName,
        MAX(c.PatientType) AS PatientType, ISNULL(MAX(t.Treatments), 0) AS Treatments,
        SUM(CASE WHEN c.Kind = 'T' THEN c.BilledAmount ELSE 0 END) AS TreatmentAmount,
        SUM(CASE WHEN c.Kind = 'M' THEN c.BilledAmount ELSE 0 END) AS Medicines,
        SUM(CASE WHEN c.Kind = 'S' THEN c.BilledAmount ELSE 0 END) AS Supplies,
        SUM(CASE WHEN c.Kind = 'L' THEN c.BilledAmount ELSE 0 END) AS Laboratory,
        SUM(CASE WHEN c.Kind = 'X' THEN c.BilledAmount ELSE 0 END) AS Others,
        SUM(c.BilledAmount) AS Total
    FROM (
        SELECT v.HospNum, v.IdNum, v.PatientType, v.BilledAmount, v.Kind
        FROM BILLING..vwChargeKinds AS v
        WHERE v.TransDate >= @StartDate AND v.TransDate < DATEADD(day, 1, @EndDate) AND v.IsCovered = 0
            AND v.RefNum LIKE CONCAT('%', @ChargeSlipSuffix)
    ) AS c
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = c.HospNum
    LEFT JOIN (
        SELECT HospNum, COUNT(*) AS Treatments FROM HEMODIALYSIS..vwTreatments
        WHERE TransDate >= @StartDate AND TransDate < DATEADD(day, 1, @EndDate) AND Recordstatus IS NOT NULL
            AND RefNum LIKE CONCAT('%', @ChargeSlipSuffix)
        GROUP BY HospNum
    ) AS t ON t.HospNum = c.HospNum
    WHERE @PatientType = 'A'
        OR (@PatientType = 'C' AND c.IdNum IN (
            SELECT a.IdNum FROM BILLING..tbCashAssessment AS a
            WHERE ISNULL(a.ORNumber, '') <> '' AND ISNULL(a.Status, '') <> 'R'
        ))
        OR (@PatientType <> 'C' AND c.PatientType = @PatientType)
    GROUP BY c.HospNum
    ORDER BY MAX(RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName))), c.HospNum;
END;
GO
