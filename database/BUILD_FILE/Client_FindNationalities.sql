-- Code search over nationalities: the start of the code or a part of the description. Those that begin with the text
-- come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindNationalities @Text varchar(100) AS
BEGIN
    SET NOCOUNT ON;
    SELECT NationalityID AS Code, Nationality AS Description
    FROM BUILD_FILE..tbCoNationality
    WHERE NationalityID LIKE CONCAT(@Text, '%') OR Nationality LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN NationalityID LIKE CONCAT(@Text, '%') OR Nationality LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Nationality;
END;
GO
