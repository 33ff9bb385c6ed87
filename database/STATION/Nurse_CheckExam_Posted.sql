-- The requests for an exam that were processed today, latest first.
USE STATION;
GO

CREATE PROCEDURE Nurse_CheckExam_Posted @IdNum varchar(20), @ItemID varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestDate, ProcessDate
    FROM STATION..tbNurseCommunicationFile
    WHERE IdNum = @IdNum AND ItemID = @ItemID AND RevenueID = @RevenueID AND DATEDIFF(day, ProcessDate, GETDATE()) = 0
    ORDER BY ProcessDate DESC;
END;
GO
