-- The charges, payments and balance of each of a person's discharged admissions and visits that is not settled.
USE BILLING;
GO

CREATE PROCEDURE Report_ConfinementBalances @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.IdNum, v.AdmDate, v.DcrDate, SUM(entry.Charge) AS Charges, SUM(entry.Payment) AS Payments,
        ROUND(SUM(entry.Charge - entry.Payment), 2) AS Balance
    FROM PATIENT_DATA..vwVisits AS v
    INNER JOIN (
        SELECT IdNum, BilledAmount AS Charge, 0 AS Payment FROM BILLING..vwPatientCharges WHERE HospNum = @HospNum
        UNION ALL
        SELECT IdNum, 0 AS Charge, Amount AS Payment FROM BILLING..tbBillPayment WHERE HospNum = @HospNum
    ) AS entry ON entry.IdNum = v.IdNum
    WHERE v.HospNum = @HospNum AND v.DcrDate IS NOT NULL
    GROUP BY v.IdNum, v.AdmDate, v.DcrDate
    HAVING ROUND(SUM(entry.Charge - entry.Payment), 2) <> 0
    ORDER BY v.AdmDate;
END;
GO
