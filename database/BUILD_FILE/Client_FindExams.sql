-- Code search over the exams of one section, by the department code they are assessed under: the start of the code
-- or a part of the name. Those that begin with the text come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindExams @Text varchar(200), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ExamID AS Code, Exam AS Description, ISNULL(RateA, 0) AS RateA, ISNULL(RateG, 0) AS RateG,
        '' AS LabSectionID
    FROM BUILD_FILE..tbCoExam
    WHERE RevenueID = @RevenueID AND (ExamID LIKE CONCAT(@Text, '%') OR Exam LIKE CONCAT('%', @Text, '%'))
    ORDER BY CASE WHEN ExamID LIKE CONCAT(@Text, '%') OR Exam LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END, Exam;
END;
GO
