-- An admission's laboratory results with their normal values, grouped by section and, within it, by test, each
-- test's results in the order of their dates.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_GetPatient_LabResult_NormalValues @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT SectionName AS Section, LabExam AS Exam, NormalValue, ResultDate, Result AS result, LabExamID
    FROM LABORATORY..tbLabResult
    WHERE IdNum = @IdNum
    ORDER BY SectionName, LabExam, ResultDate, ResultID;
END;
GO
