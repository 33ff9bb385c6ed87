-- What still stands of an item on a charge slip of an admission, as the sums of each kind of its units: those charged
-- alone, those of packages loaded into the slip item by item, those that a package line pays for, and those taken
-- back under credit memos (as positive figures); and the return requests of it still pending, those whose RecordStatus
-- is empty. Which units a line of the slip is, and which go back first, the program decides. No row when the slip
-- never held the item.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetStandingItem @IdNum varchar(20), @ChargeSlip varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT units.AloneQuantity, units.AloneAmount, units.LoadedQuantity, units.LoadedAmount, units.PackageQuantity,
        units.PackageAmount, units.ReturnedQuantity, units.ReturnedAmount, pending.PendingRequests,
        pending.PendingQuantity, pending.PendingCreditMemo
    FROM (
        SELECT ROUND(SUM(CASE WHEN Kind = 'A' THEN Quantity ELSE 0 END), 4) AS AloneQuantity,
            ROUND(SUM(CASE WHEN Kind = 'A' THEN Amount ELSE 0 END), 2) AS AloneAmount,
            ROUND(SUM(CASE WHEN Kind = 'L' THEN Quantity ELSE 0 END), 4) AS LoadedQuantity,
            ROUND(SUM(CASE WHEN Kind = 'L' THEN Amount ELSE 0 END), 2) AS LoadedAmount,
            ROUND(SUM(CASE WHEN Kind = 'P' THEN Quantity ELSE 0 END), 4) AS PackageQuantity,
            ROUND(SUM(CASE WHEN Kind = 'P' THEN Amount ELSE 0 END), 2) AS PackageAmount,
            ROUND(-SUM(CASE WHEN Kind = 'R' THEN Quantity ELSE 0 END), 4) AS ReturnedQuantity,
            ROUND(-SUM(CASE WHEN Kind = 'R' THEN Amount ELSE 0 END), 2) AS ReturnedAmount
        FROM INVENTORY..vwStandingMovements
        WHERE IdNum = @IdNum AND RefNum = @ChargeSlip AND ItemID = @ItemID
        GROUP BY IdNum
    ) AS units
    CROSS JOIN (
        SELECT COUNT(*) AS PendingRequests, ROUND(ISNULL(SUM(Quantity), 0), 4) AS PendingQuantity,
            ISNULL(MIN(CreditMemo), '') AS PendingCreditMemo
        FROM INVENTORY..tbPharmaCommunication
        WHERE IDNum = @IdNum AND ChargeSlip = @ChargeSlip AND ItemID = @ItemID AND ISNULL(RecordStatus, '') = ''
    ) AS pending;
END;
GO
