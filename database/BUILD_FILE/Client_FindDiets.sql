-- Diets whose code or name begins with the text.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindDiets @Text varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT d.DietID AS Code, d.Diet AS Description, d.Remarks
    FROM BUILD_FILE..tbCoDiet AS d
    WHERE d.DietID LIKE CONCAT(@Text, '%') OR d.Diet LIKE CONCAT(@Text, '%')
    ORDER BY d.Diet;
END;
GO
