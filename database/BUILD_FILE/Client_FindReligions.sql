-- Code search over religions: the start of the code or a part of the description. Those that begin with the text come
-- first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindReligions @Text varchar(100) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ReligionID AS Code, Religion AS Description
    FROM BUILD_FILE..tbCoReligion
    WHERE ReligionID LIKE CONCAT(@Text, '%') OR Religion LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN ReligionID LIKE CONCAT(@Text, '%') OR Religion LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Religion;
END;
GO
