-- The print rows of a credit memo that a user has just rebuilt.
USE INVENTORY;
GO

CREATE PROCEDURE Report_CreditMemo @UserID varchar(10), @IdNum varchar(10), @RefNum varchar(10) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Description, ChargeSlip, Quantity, Amount
    FROM INVENTORY..tbInvCreditMemoPrint
    WHERE UserID = @UserID AND IdNum = @IdNum AND RefNum = @RefNum
    ORDER BY PrintID;
END;
GO
