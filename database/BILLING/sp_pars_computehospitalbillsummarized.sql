-- The hospital bill of an admission or visit: what is billed, doctors' fees aside.
USE BILLING;
GO

CREATE PROCEDURE sp_pars_computehospitalbillsummarized @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT SUM(c.BilledAmount) AS HospitalBillSummarized
    FROM BILLING..vwPatientCharges AS c
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.RevenueID <> 'MD';
END;
GO
