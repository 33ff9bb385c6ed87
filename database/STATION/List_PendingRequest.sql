-- The admission's requests that no department has processed yet.
USE STATION;
GO

CREATE PROCEDURE List_PendingRequest @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestNum, RevenueID, ItemID, Description, Quantity, RequestDate
    FROM STATION..tbNurseCommunicationFile
    WHERE IdNum = @IdNum AND ISNULL(RecordStatus, '') = ''
    ORDER BY RequestDate;
END;
GO
