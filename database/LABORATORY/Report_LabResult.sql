-- The tests of one laboratory request with their results, units and normal values, by section, for LabResult.rpt.
USE LABORATORY;
GO

CREATE PROCEDURE Report_LabResult @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.SectionName, r.LabExamID, r.LabExam, r.Result, r.Unit, r.NormalValue, r.ResultDate, r.Reference,
        r.Pathologist, r.MedTech, r.ItemID, e.LabExam AS ExamRequested
    FROM LABORATORY..tbLabResult AS r
    LEFT JOIN BUILD_FILE..tbCoLabExam AS e ON e.LabExamID = r.ItemID
    WHERE r.RequestNum = @RequestNum
    ORDER BY r.SectionName, r.ResultDate, r.ResultID;
END;
GO
