-- What still stands of an item on a slip, in the charge record or on the stock card, inside a package or not. Always
-- one row: 0 when the item is cancelled or was never posted.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_VerifyCharges
    @IdNum varchar(20), @ItemID varchar(20), @RefNum varchar(20), @RevenueID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(ISNULL(SUM(Amount), 0), 2) AS Amount
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND ItemID = @ItemID AND RevenueID = @RevenueID;
END;
GO
