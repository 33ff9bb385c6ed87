-- Updates the cashier's record of a slip. "Y" enters a receivable line's slip with what it now holds; an empty flag
-- cancels the slip.
USE BILLING;
GO

CREATE PROCEDURE spGlobal_CashUpdate
    @RefNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @Flag varchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO BILLING..tbCashCommunication (RefNum, HospNum, IdNum, Amount)
    SELECT c.RefNum, c.HospNum, c.IdNum, 0
    FROM HEMODIALYSIS..tbKidneyCharges AS c
    WHERE @Flag = 'Y'
        AND c.ChargeID = (SELECT MIN(k.ChargeID) FROM HEMODIALYSIS..tbKidneyCharges AS k WHERE k.RefNum = @RefNum)
        AND NOT EXISTS (SELECT x.RefNum FROM BILLING..tbCashCommunication AS x WHERE x.RefNum = @RefNum);
    UPDATE BILLING..tbCashCommunication
    SET Amount = (SELECT SUM(k.Amount) FROM HEMODIALYSIS..tbKidneyCharges AS k WHERE k.RefNum = @RefNum),
        CancelClass = NULL, CancelDate = NULL
    WHERE RefNum = @RefNum AND @Flag = 'Y';
    UPDATE BILLING..tbCashCommunication SET CancelClass = 'C', CancelDate = GETDATE()
    WHERE RefNum = @RefNum AND @Flag = '';
END;
GO
