-- Code search over towns: the start of the code or a part of the description. Those that begin with the text come
-- first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindTowns @Text varchar(202) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Code, Description, Town, Province
    FROM (
        SELECT ZipCode AS Code, CONCAT(Town, ', ', Province) AS Description,
            Town, Province
        FROM BUILD_FILE..tbCoAddress
    ) AS entry
    WHERE Code LIKE CONCAT(@Text, '%') OR Description LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN Code LIKE CONCAT(@Text, '%') OR Description LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Description;
END;
GO
