-- Cancels one pending request, found by the patient, item, department and its request time to the second as the
-- request log shows it ("yyyy-mm-dd hh:mi:ss"). @Blank is kept for the callers' argument order.
USE STATION;
GO

CREATE PROCEDURE Nurse_UpdateNurseLogBook
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @RevenueID varchar(20), @RequestDate varchar(30),
    @Blank varchar(20), @CancelDate datetime, @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'C', CancelDate = @CancelDate, CancelledBy = @UserID
    WHERE HospNum = @HospNum AND IdNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID
        AND CONVERT(varchar(19), RequestDate, 120) = @RequestDate
        AND ISNULL(RecordStatus, '') = '' AND ProcessDate IS NULL;
END;
GO
