-- The admissions ('I') or out-patient visits ('O') to which late charges may be posted, discharged ones included: of
-- the persons whose last name starts with the text, or whose hospital or admission number it is. An empty text finds
-- nothing. An account that takes no more late charges is shown as closed.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SearchPatient @PatientType varchar(1), @SearchText varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.HospNum AS [Hospital Num], v.IdNum AS [Adm. Num],
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS [Patient Name], v.AdmDate AS [Adm. Date],
        CASE WHEN v.Latecharges = 0 THEN 'CLOSED' ELSE 'OPEN' END AS [Charging Status], v.DcrDate AS [Discharge Date]
    FROM (
        -- One branch for each way of matching, so that each finds its persons through an index.
        SELECT DISTINCT candidate.HospNum
        FROM (
            SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE @SearchText <> '' AND LastName LIKE CONCAT(@SearchText, '%')
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = @SearchText
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE @PatientType = 'I' AND IdNum = @SearchText
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE @PatientType = 'O' AND IdNum = @SearchText
        ) AS candidate
    ) AS found
    INNER JOIN (
        SELECT IdNum, HospNum, AdmDate, DcrDate, Latecharges FROM PATIENT_DATA..tbPatient
        WHERE @PatientType = 'I' AND Recordstatus <> 'R'
        UNION ALL
        SELECT IdNum, HospNum, AdmDate, DcrDate, Latecharges FROM PATIENT_DATA..tbOutPatient
        WHERE @PatientType = 'O' AND OPDStatus <> 'R'
    ) AS v ON v.HospNum = found.HospNum
    INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = v.HospNum
    WHERE m.LastName LIKE CONCAT(@SearchText, '%') OR m.HospNum = @SearchText OR v.IdNum = @SearchText
    ORDER BY m.LastName, m.FirstName, v.AdmDate DESC;
END;
GO
