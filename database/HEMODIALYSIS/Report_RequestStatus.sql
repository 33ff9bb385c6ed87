-- The requests of the admission staged last for the printed list, with their state and who handled them.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_RequestStatus AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.IdNum, c.RequestDate, c.RevenueID AS Department, c.ItemID, c.Description, c.Quantity,
        CASE WHEN c.IsMedicine = 'Y' AND c.RevenueID NOT IN ('PH', 'CS') THEN 'STAT' ELSE '' END AS Stat,
        CASE WHEN ISNULL(c.RecordStatus, '') = 'C' THEN 'Cancelled' WHEN c.ResultDate IS NOT NULL THEN 'With result'
            WHEN c.ProcessDate IS NOT NULL OR ISNULL(c.RecordStatus, '') <> '' THEN 'Processed' ELSE 'Pending'
        END AS Status,
        c.UserID AS RequestedBy, ISNULL(c.ProcessedBy, '') AS ProcessedBy
    FROM STATION..tbNurseCommunicationFile AS c
    WHERE c.IdNum = (SELECT TOP 1 s.IdNum FROM HEMODIALYSIS..tbRequestStatusPatient AS s
                     ORDER BY s.StagingID DESC)
    ORDER BY c.RequestDate, c.CommunicationID;
END;
GO
