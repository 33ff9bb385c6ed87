-- The read x-ray, ultrasound or CT-scan examinations of one admission or visit. The section is "XR", "UL" or "CT".
USE RADIOLOGY;
GO

CREATE PROCEDURE Client_GetConfinementExams @IdNum varchar(20), @SectionID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.ExamName AS Examination, CONVERT(varchar(10), r.ResultDate, 101) AS [Exam. Date], r.Interpretation AS INTERPRETATION
    FROM RADIOLOGY..tbRadioResult AS r
    WHERE r.IdNum = @IdNum AND r.SectionID = @SectionID
    ORDER BY r.ResultDate, r.ResultID;
END;
GO
