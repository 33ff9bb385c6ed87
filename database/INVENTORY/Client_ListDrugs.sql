-- The pick list of a location's drugs or supplies, by brand or by generic name; those that begin with the text come
-- first. The price is the out-patient one unless the list is for an in-patient.
USE INVENTORY;
GO

CREATE PROCEDURE Client_ListDrugs @LocationID varchar(20), @Text varchar(200), @ByGeneric bit,
    @ForInPatient bit = 0 AS
BEGIN
    SET NOCOUNT ON;
    SELECT i.Code, i.Description, i.OtherName AS [Also Known As], i.Price, i.OnHand AS [On Hand]
    FROM (
        SELECT m.ItemID AS Code,
            CASE WHEN @ByGeneric = 1 AND m.GenericName <> '' THEN m.GenericName ELSE m.ItemName END AS Description,
            CASE WHEN @ByGeneric = 1 AND m.GenericName <> '' THEN m.ItemName ELSE m.GenericName END AS OtherName,
            CASE WHEN @ForInPatient = 1 THEN s.SellingPriceIn ELSE s.SellingPriceOut END AS Price,
            ISNULL(s.OnHand, 0) AS OnHand
        FROM INVENTORY..tbInvent AS s
        INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
        WHERE s.LocationID = @LocationID
    ) AS i
    WHERE i.Code LIKE CONCAT(@Text, '%') OR i.Description LIKE CONCAT('%', @Text, '%')
        OR i.OtherName LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN i.Code LIKE CONCAT(@Text, '%') OR i.Description LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        i.Description;
END;
GO
