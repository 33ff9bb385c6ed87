-- Each of the unit's slips of a period, day by day, with its billed amounts by kind as vwChargeKinds sorts them.
USE BILLING;
GO

CREATE PROCEDURE Report_DailyTransactions @StartDate datetime, @EndDate datetime, @ChargeSlipSuffix varchar(5) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CONVERT(varchar(10), MIN(c.TransDate), 101) AS TransDay, c.RefNum, c.HospNum, c.IdNum,
        MAX(RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName))) AS PatientName,
        MAX(c.PatientType) AS PatientType,
        SUM(CASE WHEN c.Kind = 'T' THEN c.BilledAmount ELSE 0 END) AS TreatmentAmount,
        SUM(CASE WHEN c.Kind = 'M' THEN c.BilledAmount ELSE 0 END) AS Medicines,
        SUM(CASE WHEN c.Kind = 'S' THEN c.BilledAmount ELSE 0 END) AS Supplies,
        SUM(CASE WHEN c.Kind = 'L' THEN c.BilledAmount ELSE 0 END) AS Laboratory,
        SUM(CASE WHEN c.Kind = 'X' THEN c.BilledAmount ELSE 0 END) AS Others,
        SUM(c.BilledAmount) AS Total
    FROM (
        SELECT v.TransDate, CAST(v.TransDate AS date) AS PostedOn, v.RefNum, v.HospNum, v.IdNum, v.PatientType,
            v.BilledAmount, v.Kind
        FROM BILLING..vwChargeKinds AS v
        WHERE v.TransDate >= @StartDate AND v.TransDate < DATEADD(day, 1, @EndDate) AND v.IsCovered = 0
            AND v.RefNum LIKE CONCAT('%', @ChargeSlipSuffix)
    ) AS c
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = c.HospNum
    GROUP BY c.PostedOn, c.RefNum, c.HospNum, c.IdNum
    ORDER BY c.PostedOn, MIN(c.TransDate), c.RefNum;
END;
GO
