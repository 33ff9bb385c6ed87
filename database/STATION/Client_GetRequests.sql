-- The request log of an admission or visit, one kind at a time: "1" processed without a result, "2" pending,
-- "3" with a result. A request has its result when a department's result row carries its admission, request number
-- and item (vwRequestResults), or when the request itself was marked resulted. A cancelled request is in none. The
-- request time is a text to the second, which the cancellation matches back.
USE STATION;
GO

CREATE PROCEDURE Client_GetRequests @IdNum varchar(20), @Kind varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.Description AS [ITEM DESCRIPTION], c.Quantity AS QTY, c.RevenueID AS Dept,
        CONVERT(varchar(19), c.RequestDate, 120) AS [REQUEST DATE/TIME], c.ItemID AS Code,
        c.UserID AS [REQUESTED BY], CONVERT(varchar(19), c.ProcessDate, 120) AS [PROCESS DATE/TIME],
        c.ProcessedBy AS [PROCESSED BY],
        CONVERT(varchar(19), ISNULL(c.ResultDate, r.ResultDate), 120) AS [RESULT DATE/TIME],
        ISNULL(c.ResultBy, r.ResultBy) AS [RESULT BY]
    FROM STATION..tbNurseCommunicationFile AS c
    LEFT JOIN (
        SELECT v.RequestNum, v.ItemID, v.RevenueID, MAX(v.ResultDate) AS ResultDate, MAX(v.ResultBy) AS ResultBy
        FROM STATION..vwRequestResults AS v
        WHERE v.IdNum = @IdNum
        GROUP BY v.RequestNum, v.ItemID, v.RevenueID
    ) AS r ON r.RequestNum = c.RequestNum AND r.ItemID = c.ItemID AND r.RevenueID = c.RevenueID
    WHERE c.IdNum = @IdNum AND ISNULL(c.RecordStatus, '') <> 'C'
        AND ((@Kind = '2' AND c.ProcessDate IS NULL AND ISNULL(c.RecordStatus, '') = '' AND c.ResultDate IS NULL
                AND r.RequestNum IS NULL)
            OR (@Kind = '1' AND (c.ProcessDate IS NOT NULL OR ISNULL(c.RecordStatus, '') <> '') AND c.ResultDate IS NULL
                AND r.RequestNum IS NULL)
            OR (@Kind = '3' AND (c.ResultDate IS NOT NULL OR r.RequestNum IS NOT NULL)))
    ORDER BY c.RequestDate, c.CommunicationID;
END;
GO
