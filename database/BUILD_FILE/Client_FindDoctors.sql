-- Code search over doctors: the start of the code or a part of the description. Those that begin with the text come
-- first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindDoctors @Text varchar(603) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Code, Description, LastName, FirstName, MiddleName
    FROM (
        SELECT DoctorID AS Code, RTRIM(CONCAT(LastName, ', ', FirstName, ' ', MiddleName)) AS Description,
            LastName, FirstName, MiddleName
        FROM BUILD_FILE..tbCoDoctor
    ) AS entry
    WHERE Code LIKE CONCAT(@Text, '%') OR Description LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN Code LIKE CONCAT(@Text, '%') OR Description LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Description;
END;
GO
