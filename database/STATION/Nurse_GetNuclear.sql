-- An admission's nuclear-medicine readings, latest first, with the reading doctor's names.
USE STATION;
GO

CREATE PROCEDURE Nurse_GetNuclear @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.TransNum AS [TRANS. NO.], r.ExamName AS [EXAM. NAME], r.TransDate AS [TRANS. DATE],
        r.ResultDate AS [RESULT DATE], d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME],
        d.MiddleName AS [Dr. MiddleName], r.Interpretation AS [INTERPRETATION]
    FROM RADIOLOGY..tbRadioResult AS r
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = r.RadiologistID
    WHERE r.IdNum = @IdNum AND r.SectionID = 'NU'
    ORDER BY r.ResultDate DESC, r.ResultID DESC;
END;
GO
