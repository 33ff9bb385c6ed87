-- Adds one print line to a credit memo. @monQuantity carries the amount.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_AppendCM
    @strUserID varchar(10), @strRefNum varchar(10), @strDescription varchar(90), @intQuantity float,
    @monQuantity money, @strChargeSlip varchar(10), @intQtyIssued int, @strIdNum varchar(10)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO INVENTORY..tbInvCreditMemoPrint (
        UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IdNum
    )
    VALUES (
        @strUserID, @strRefNum, @strDescription, @intQuantity, @monQuantity, @strChargeSlip, @intQtyIssued, @strIdNum
    );
END;
GO
