-- The older list's search: the treatments that await a sheet, or those that have one, by the start of the last name.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_HemodialysisPatient @LastName varchar(200), @Awaiting bit AS
BEGIN
    SET NOCOUNT ON;
    SELECT HospNum AS [HOSP. #], IdNum AS [IDNUM #], RequestNum AS [REQUEST #], PatientName AS [PATIENT],
        Description AS [EXAMS], TransDate AS [TRANSDATE], PatientType AS [PATIENT TYPE], UserID AS [ENCODER]
    FROM HEMODIALYSIS..vwTreatments
    WHERE Recordstatus = CASE WHEN @Awaiting = 1 THEN 'X' ELSE 'R' END AND LastName LIKE CONCAT(@LastName, '%')
    ORDER BY PatientName, LogID;
END;
GO
