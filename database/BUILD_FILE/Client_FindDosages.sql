-- Code search over dosages: the start of the code or a part of the description. Those that begin with the text come
-- first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindDosages @Text varchar(100) AS
BEGIN
    SET NOCOUNT ON;
    SELECT DosageID AS Code, Dosage AS Description, Frequency
    FROM BUILD_FILE..tbCoDosage
    WHERE DosageID LIKE CONCAT(@Text, '%') OR Dosage LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN DosageID LIKE CONCAT(@Text, '%') OR Dosage LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Dosage;
END;
GO
