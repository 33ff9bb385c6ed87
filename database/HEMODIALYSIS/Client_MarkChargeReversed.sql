-- Marks a charge as cancelled, for the cancelling procedures. A treatment then no longer awaits a sheet.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_MarkChargeReversed @ChargeID int AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbKidneyCharges SET IsReversed = 1 WHERE ChargeID = @ChargeID;
    UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET Recordstatus = NULL, ExamStatus = 'C'
    WHERE LogID = (
        SELECT MAX(l.LogID)
        FROM HEMODIALYSIS..tbKidneyCharges AS c
        INNER JOIN HEMODIALYSIS..tbHemodialysisLogbook AS l
            ON l.IdNum = c.IdNum AND l.RefNum = c.RefNum AND l.RevenueID = c.RevenueID AND l.ItemID = c.ItemID
        WHERE c.ChargeID = @ChargeID AND l.Recordstatus <> 'R'
    );
END;
GO
