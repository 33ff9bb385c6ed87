-- The first step of every sheet's save: makes sure that the treatment has its result row, and marks all logbook rows of
-- its slip 'R', so that the entry list drops them and their charges can no longer be cancelled.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_OpenResultEntry @HospNum varchar(20), @IdNum varchar(20), @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (HospNum, IdNum, RequestNum, SheetVersion)
    SELECT @HospNum, @IdNum, @RequestNum, 2
    WHERE NOT EXISTS (
        SELECT 1 FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = @IdNum AND RequestNum = @RequestNum
    );
    UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET Recordstatus = 'R'
    WHERE LogID IN (
        SELECT line.LogID
        FROM HEMODIALYSIS..tbHemodialysisLogbook AS treatment
        INNER JOIN HEMODIALYSIS..tbHemodialysisLogbook AS line
            ON line.IdNum = treatment.IdNum AND line.RefNum = treatment.RefNum
        WHERE treatment.RequestNum = @RequestNum AND @RequestNum <> ''
    );
END;
GO
