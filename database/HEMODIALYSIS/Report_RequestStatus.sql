-- The requests of the admission staged last for the printed list, with their state and who handled them.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_RequestStatus AS
BEGIN
    SET NOCOUNT ON;
    -- The request log's own test of a result (Client_GetRequests).
    DECLARE @IdNum varchar(20) = (SELECT TOP 1 s.IdNum FROM HEMODIALYSIS..tbRequestStatusPatient AS s
                                  ORDER BY s.StagingID DESC);
    SELECT c.IdNum, c.RequestDate, c.RevenueID AS Department, c.ItemID, c.Description, c.Quantity,
        CASE WHEN c.IsStat = 'Y' THEN 'STAT' ELSE '' END AS Stat,
        CASE WHEN ISNULL(c.RecordStatus, '') = 'C' THEN 'Cancelled'
            WHEN c.ResultDate IS NOT NULL OR r.RequestNum IS NOT NULL THEN 'With result'
            WHEN c.ProcessDate IS NOT NULL OR ISNULL(c.RecordStatus, '') <> '' THEN 'Processed' ELSE 'Pending'
        END AS Status,
        c.UserID AS RequestedBy, ISNULL(c.ProcessedBy, '') AS ProcessedBy
    FROM STATION..tbNurseCommunicationFile AS c
    LEFT JOIN (
        SELECT DISTINCT v.RequestNum, v.ItemID, v.RevenueID
        FROM STATION..vwRequestResults AS v
        WHERE v.IdNum = @IdNum
    ) AS r ON r.RequestNum = c.RequestNum AND r.ItemID = c.ItemID AND r.RevenueID = c.RevenueID
    WHERE c.IdNum = @IdNum
    ORDER BY c.RequestDate, c.CommunicationID;
END;
GO
