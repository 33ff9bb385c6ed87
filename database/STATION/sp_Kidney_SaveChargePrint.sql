-- Adds one line to the print table of the receivable slips.
USE STATION;
GO

CREATE PROCEDURE sp_Kidney_SaveChargePrint
    @ItemID varchar(40), @Amount money, @Quantity float, @RevenueID varchar(20), @Description varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO STATION..tbORChargePrint (ItemID, Amount, Quantity, RevenueID, Description)
    VALUES (@ItemID, @Amount, @Quantity, @RevenueID, @Description);
END;
GO
