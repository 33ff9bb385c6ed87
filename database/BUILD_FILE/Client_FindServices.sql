-- Code search over a department's priced services: the start of the code or a part of the description. Those that begin
-- with the text come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindServices @Text varchar(200), @SectionID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT OtherRevenueID AS Code, OtherRevenue AS Description,
        FixRate, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, ICURate
    FROM BUILD_FILE..tbCoOtherRevenue
    WHERE OtherSectionID = @SectionID
        AND (OtherRevenueID LIKE CONCAT(@Text, '%') OR OtherRevenue LIKE CONCAT('%', @Text, '%'))
    ORDER BY CASE WHEN OtherRevenueID LIKE CONCAT(@Text, '%') OR OtherRevenue LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        OtherRevenue;
END;
GO
