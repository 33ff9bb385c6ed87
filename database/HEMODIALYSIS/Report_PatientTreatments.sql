-- The days on which a patient was treated in a period, for the certificate and the ledger's count.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_PatientTreatments @HospNum varchar(20), @StartDate datetime, @EndDate datetime AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.TransDate, t.IdNum, t.RequestNum, t.Description
    FROM HEMODIALYSIS..vwTreatments AS t
    WHERE t.HospNum = @HospNum AND @HospNum <> '' AND t.TransDate >= @StartDate
        AND t.TransDate < DATEADD(day, 1, @EndDate) AND t.Recordstatus IS NOT NULL
    ORDER BY t.TransDate, t.LogID;
END;
GO
