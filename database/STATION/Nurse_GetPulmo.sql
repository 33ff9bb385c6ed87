-- An admission's pulmonary readings, latest first, with the reading doctor's names.
USE STATION;
GO

CREATE PROCEDURE Nurse_GetPulmo @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.TransNum AS [TRANS. NO.], r.ExamName AS [EXAM. NAME], r.TransDate AS [TRANS. DATE],
        r.ResultDate AS [RESULT DATE], d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME],
        d.MiddleName AS [Dr. MiddleName], r.Interpretation AS [INTERPRETATION]
    FROM STATION..tbPulmoResult AS r
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = r.DoctorID
    WHERE r.IdNum = @IdNum
    ORDER BY r.ResultDate DESC, r.ResultID DESC;
END;
GO
