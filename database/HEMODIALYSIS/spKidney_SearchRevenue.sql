-- Finds departments: mode '1' by the exact code, any other by the start of the code or a part of the name.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SearchRevenue @Mode varchar(1), @Text varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Revenue, RevenueID, WithItems, CASE WHEN LocationID <> '' THEN 1 ELSE 0 END AS SearchInventory, LocationID
    FROM BUILD_FILE..tbCoRevenueCode
    WHERE RevenueID = @Text
        OR (@Mode <> '1' AND (RevenueID LIKE CONCAT(@Text, '%') OR Revenue LIKE CONCAT('%', @Text, '%')))
    ORDER BY CASE WHEN Revenue LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END, Revenue;
END;
GO
