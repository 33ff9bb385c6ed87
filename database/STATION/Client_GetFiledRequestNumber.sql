-- The request number under which an exam was filed last for an admission, of those still pending. No row when none
-- is pending.
USE STATION;
GO

CREATE PROCEDURE Client_GetFiledRequestNumber @IdNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(RequestNum, '') AS RequestNum FROM STATION..tbNurseCommunicationFile
    WHERE CommunicationID = (SELECT MAX(CommunicationID) FROM STATION..tbNurseCommunicationFile
                             WHERE IdNum = @IdNum AND RevenueID = @RevenueID AND ItemID = @ItemID
                                 AND ISNULL(RecordStatus, '') = '');
END;
GO
