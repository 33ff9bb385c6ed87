-- A patient's hemodialysis sheets (version 1), or with @Awaiting their treatments that have none yet. The hospital
-- number decides; @LastName is only what the list was searched for.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SearchHemodialysisPatient @LastName varchar(200), @Awaiting bit, @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.HospNum AS [HOSP. #], r.IdNum AS [IDNUM #], r.RequestNum AS [REQUEST #], m.PatientName AS [PATIENT],
        ISNULL(l.Description, 'HEMODIALYSIS') AS [EXAMS], ISNULL(l.TransDate, r.SavedDate) AS [TRANSDATE],
        r.PatientType AS [PATIENT TYPE], r.UserId AS [ENCODER]
    FROM HEMODIALYSIS..tbHemodialysisResultEntry AS r
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = r.HospNum
    LEFT JOIN HEMODIALYSIS..tbHemodialysisLogbook AS l
        ON l.IdNum = r.IdNum AND l.RequestNum = r.RequestNum AND l.IsTreatment = 1
    WHERE @Awaiting = 0 AND r.HospNum = @HospNum AND r.SheetVersion = 1
    UNION ALL
    SELECT HospNum, IdNum, RequestNum, PatientName, Description, TransDate, PatientType, UserID
    FROM HEMODIALYSIS..vwTreatments
    WHERE @Awaiting = 1 AND Recordstatus = 'X' AND HospNum = @HospNum
    ORDER BY [TRANSDATE] DESC;
END;
GO
