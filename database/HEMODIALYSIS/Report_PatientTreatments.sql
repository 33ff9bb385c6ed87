-- The days on which a patient was treated in a period, for the certificate and the ledger's count. A treatment that
-- still awaits its sheet is charged but not yet given: with @WithSheets the certificate takes only those whose sheets
-- were written.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_PatientTreatments @HospNum varchar(20), @StartDate datetime, @EndDate datetime,
    @WithSheets bit = 0 AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.TransDate, t.IdNum, t.RequestNum, t.Description
    FROM HEMODIALYSIS..vwTreatments AS t
    WHERE t.HospNum = @HospNum AND @HospNum <> '' AND t.TransDate >= @StartDate
        AND t.TransDate < DATEADD(day, 1, @EndDate) AND t.Recordstatus IS NOT NULL
        AND (@WithSheets = 0 OR t.Recordstatus = 'R')
    ORDER BY t.TransDate, t.LogID;
END;
GO
