-- The payments made on an admission or visit.
USE BILLING;
GO

CREATE PROCEDURE Report_StatementPayments @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TransDate, ReceiptNum, Amount
    FROM BILLING..tbBillPayment
    WHERE IdNum = @IdNum AND @IdNum <> ''
    ORDER BY TransDate, PaymentID;
END;
GO
