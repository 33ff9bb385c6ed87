-- The days that an admission's laboratory results cover: the first day, and how many days from it to the last.
-- No row when the admission has no result with a date.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_GetPatient_LabResult_MaxCol @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.maxcol, s.StartDate
    FROM (
        SELECT DATEDIFF(day, MIN(ResultDate), MAX(ResultDate)) + 1 AS maxcol, CAST(MIN(ResultDate) AS date) AS StartDate
        FROM LABORATORY..tbLabResult
        WHERE IdNum = @IdNum AND ResultDate IS NOT NULL
    ) AS s
    WHERE s.StartDate IS NOT NULL;
END;
GO
