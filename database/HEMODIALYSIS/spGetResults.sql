-- A patient's treatment sheets (version 2), latest first.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spGetResults @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT HospNum AS [HOSP. #], IdNum AS [IDNUM #], AdmDate AS [ADMISSION DATE], RequestNum AS [REQUESTNUM],
        RefNum AS [CHARGESLIP], SavedDate AS [LAST SAVED]
    FROM HEMODIALYSIS..tbHemoTreatmentSheet
    WHERE HospNum = @HospNum
    ORDER BY SheetID DESC;
END;
GO
