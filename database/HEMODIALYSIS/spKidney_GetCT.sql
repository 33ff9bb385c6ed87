-- A patient's CT-scan readings, latest first, with the radiologist's names.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_GetCT @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.TransNum AS [TRANS. NO], r.ExamName AS [EXAM. NAME], r.TransDate AS [TRANS. DATE],
        r.ResultDate AS [RESULT DATE], d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME],
        d.MiddleName AS [Dr. MiddleName], r.Interpretation AS [INTERPRETATION], r.IdNum AS [IdNum]
    FROM RADIOLOGY..tbRadioResult AS r
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = r.RadiologistID
    WHERE r.HospNum = @HospNum AND r.SectionID = 'CT'
    ORDER BY r.ResultDate DESC, r.ResultID DESC;
END;
GO
