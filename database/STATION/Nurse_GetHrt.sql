-- An admission's heart-station results, latest first, with the codes of the attending doctor and the cardiologist.
USE STATION;
GO

CREATE PROCEDURE Nurse_GetHrt @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestNum AS [REQUEST NO.], ExamName AS [EXAMINATION NAME], TransDate AS [TRANS. DATE],
        ResultDate AS [RESULT DATE], Form AS [Form], AttendingDrID AS [ATTN. DOCTOR], CardiologistID AS [CARDIOLOGIST]
    FROM STATION..tbHeartResult
    WHERE IdNum = @IdNum
    ORDER BY ResultDate DESC, ResultID DESC;
END;
GO
