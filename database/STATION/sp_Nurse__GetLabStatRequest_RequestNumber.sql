-- The laboratory orders of the user's last request save for an admission, each with the request number under which
-- it was sent. @Blank is kept for the callers' argument order.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse__GetLabStatRequest_RequestNumber
    @IdNum varchar(20), @UserID varchar(20), @Blank varchar(20) = ''
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.Stat, s.SectionID, s.ExamID, s.SpecimenID, c.RequestNum
    FROM STATION..tbNurse_StatRequest AS s
    INNER JOIN STATION..tbNurseCommunicationFile AS c
        ON c.IdNum = @IdNum AND c.RevenueID = 'LB' AND c.ItemID = s.ExamID AND c.UserID = s.UserID
            AND c.RequestDate = s.TransDateTime AND ISNULL(c.RecordStatus, '') = ''
    WHERE s.UserID = @UserID
    ORDER BY s.StatRequestID;
END;
GO
