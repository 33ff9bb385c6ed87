-- The return requests of an admission, newest first: pending ones, processed ones and revoked ones.
USE STATION;
GO

CREATE PROCEDURE LoadPendingReturnedItems @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.RequestDate AS [Date/Time Requested], r.ChargeSlip AS [Ref. No.], r.ItemID AS Code,
        ISNULL(m.ItemName, '') AS Description, r.Quantity AS Qty, r.Amount AS [Net Amount],
        CASE WHEN ISNULL(r.RecordStatus, '') = '' THEN 'PENDING' WHEN r.RecordStatus = 'R' THEN 'REVOKED'
            ELSE 'PROCESSED' END AS Status,
        r.CreditMemo AS [Credit Memo]
    FROM INVENTORY..tbPharmaCommunication AS r
    LEFT JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = r.ItemID
    WHERE r.IDNum = @IdNum
    ORDER BY r.RequestDate DESC, r.CommunicationID DESC;
END;
GO
