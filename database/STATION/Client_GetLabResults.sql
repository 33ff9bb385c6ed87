-- An admission's laboratory results, one row for each test, in the order in which they were resulted.
USE STATION;
GO

CREATE PROCEDURE Client_GetLabResults @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestNum, ResultDate, LabExamID, LabExam, SectionName, Reference
    FROM LABORATORY..tbLabResult
    WHERE IdNum = @IdNum
    ORDER BY ResultDate, ResultID;
END;
GO
