-- What is still owed on an admission or visit.
USE BILLING;
GO

CREATE PROCEDURE Report_StatementBalance @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL((SELECT SUM(BilledAmount) FROM BILLING..vwPatientCharges WHERE IdNum = @IdNum AND @IdNum <> ''), 0)
        - ISNULL((SELECT SUM(Amount) FROM BILLING..tbBillPayment WHERE IdNum = @IdNum AND @IdNum <> ''), 0) AS Balance;
END;
GO
