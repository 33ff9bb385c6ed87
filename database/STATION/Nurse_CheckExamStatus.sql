-- The pending requests for an exam, latest first.
USE STATION;
GO

CREATE PROCEDURE Nurse_CheckExamStatus @IdNum varchar(20), @ItemID varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestDate, ProcessDate
    FROM STATION..tbNurseCommunicationFile
    WHERE IdNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND ISNULL(RecordStatus, '') = ''
    ORDER BY RequestDate DESC;
END;
GO
