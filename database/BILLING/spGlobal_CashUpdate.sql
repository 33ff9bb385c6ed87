-- Updates the cashier's record of a cash slip. An empty flag cancels it.
USE BILLING;
GO

CREATE PROCEDURE spGlobal_CashUpdate
    @RefNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE BILLING..tbCashCommunication SET CancelClass = 'C', CancelDate = GETDATE()
    WHERE RefNum = @RefNum AND @Flag = '';
END;
GO
