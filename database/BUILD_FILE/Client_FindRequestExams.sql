-- Code search over the active exams that the nursing stations request from a department, with the department's
-- rates: the start of the code or a part of the name. Those that begin with the text come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindRequestExams @Text varchar(max), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT e.Code, LTRIM(e.Description) AS Description, e.SectionCode,
        r.RateA, r.RateB, r.RateC, r.RateD, r.RateE, r.RateF, r.RateG, r.RateH
    FROM BUILD_FILE..tbCoNurseExam AS e
    LEFT JOIN BUILD_FILE..tbCoOtherRevenue AS r ON r.OtherSectionID = e.RevenueID AND r.OtherRevenueID = e.Code
    WHERE e.RevenueID = @RevenueID AND e.Status = 'A'
        AND (e.Code LIKE CONCAT(@Text, '%') OR e.Description LIKE CONCAT('%', @Text, '%'))
    ORDER BY CASE WHEN e.Code LIKE CONCAT(@Text, '%') OR LTRIM(e.Description) LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        LTRIM(e.Description);
END;
GO
