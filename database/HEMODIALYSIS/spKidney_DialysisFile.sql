-- Opens or updates a patient's dialysis file. A new file without a number gets the next free one, and an empty value
-- leaves what the file holds.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_DialysisFile
    @HospNum varchar(20), @IdNum varchar(20), @DialysisNumber varchar(max), @FileNumber varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemodialysisMasterFile (HospNum, FileNumber)
    SELECT @HospNum, (
        SELECT CAST(ISNULL(MAX(TRY_CAST(FileNumber AS int)), 0) + 1 AS varchar(20))
        FROM HEMODIALYSIS..tbHemodialysisMasterFile WITH (UPDLOCK, HOLDLOCK)
    )
    WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisMasterFile WHERE HospNum = @HospNum);
    UPDATE HEMODIALYSIS..tbHemodialysisMasterFile SET
        IdNum = @IdNum, DialysisNumber = ISNULL(NULLIF(@DialysisNumber, ''), DialysisNumber),
        FileNumber = ISNULL(NULLIF(@FileNumber, ''), FileNumber)
    WHERE HospNum = @HospNum;
END;
GO
