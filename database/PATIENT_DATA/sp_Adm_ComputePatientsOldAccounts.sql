-- What a person still owes on discharged admissions and visits: their charges less their payments.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_ComputePatientsOldAccounts @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(ISNULL(SUM(entry.Amount), 0), 2) AS Amount
    FROM (
        SELECT IdNum, BilledAmount AS Amount FROM BILLING..vwPatientCharges WHERE HospNum = @HospNum
        UNION ALL
        SELECT IdNum, -Amount AS Amount FROM BILLING..tbBillPayment WHERE HospNum = @HospNum
    ) AS entry
    WHERE entry.IdNum IN (SELECT IdNum FROM PATIENT_DATA..vwVisits WHERE HospNum = @HospNum AND DcrDate IS NOT NULL);
END;
GO
