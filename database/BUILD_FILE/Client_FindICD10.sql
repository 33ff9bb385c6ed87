-- ICD-10 codes whose code begins with the text or whose diagnosis holds it.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindICD10 @Text varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT i.ICDCode AS Code, i.Diagnosis AS Description
    FROM BUILD_FILE..tbCoICD10 AS i
    WHERE i.ICDCode LIKE CONCAT(@Text, '%') OR i.Diagnosis LIKE CONCAT('%', @Text, '%')
    ORDER BY i.ICDCode;
END;
GO
