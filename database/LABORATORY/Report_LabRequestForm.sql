-- The lines of an admission's newest laboratory request form, by section.
USE LABORATORY;
GO

CREATE PROCEDURE Report_LabRequestForm @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT f.SectionID AS Section, f.ExamID, ISNULL(e.Description, l.LabExam) AS Exam,
        ISNULL(s.Specimen, '') AS Specimen, f.Priority, f.RequestNum
    FROM LABORATORY..tbLabRequestForm AS f
    LEFT JOIN BUILD_FILE..tbCoNurseExam AS e ON e.RevenueID = 'LB' AND e.Code = f.ExamID
    LEFT JOIN BUILD_FILE..tbCoLabExam AS l ON l.LabExamID = f.ExamID
    LEFT JOIN BUILD_FILE..tbCoLabSpecimen AS s ON s.SpecimenID = f.SpecimenID
    WHERE f.IdNum = @IdNum
        AND f.TransDateTime = (SELECT MAX(n.TransDateTime) FROM LABORATORY..tbLabRequestForm AS n WHERE n.IdNum = @IdNum)
    ORDER BY f.SectionID, f.LineID;
END;
GO
