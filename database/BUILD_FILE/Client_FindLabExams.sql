-- Code search over the laboratory's exams: the start of the code or a part of the name. Those that begin with the text
-- come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindLabExams @Text varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT LabExamID AS Code, LabExam AS Description, ISNULL(RateA, 0) AS RateA, ISNULL(RateG, 0) AS RateG,
        LabSectionID
    FROM BUILD_FILE..tbCoLabExam
    WHERE LabExamID LIKE CONCAT(@Text, '%') OR LabExam LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN LabExamID LIKE CONCAT(@Text, '%') OR LabExam LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        LabExam;
END;
GO
