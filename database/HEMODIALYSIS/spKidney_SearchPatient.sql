-- The admissions ('I') or out-patient visits ('O') to which late charges may be posted, discharged ones included: of
-- the persons whose last name starts with the text, or whose hospital or admission number it is. An empty text finds
-- nothing. An account that takes no more late charges is shown as closed.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SearchPatient @PatientType varchar(1), @SearchText varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.HospNum AS [Hospital Num], ISNULL(p.IdNum, o.IdNum) AS [Adm. Num],
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS [Patient Name],
        ISNULL(p.AdmDate, o.AdmDate) AS [Adm. Date],
        CASE WHEN ISNULL(p.Latecharges, o.Latecharges) = 0 THEN 'CLOSED' ELSE 'OPEN' END AS [Charging Status],
        ISNULL(p.DcrDate, o.DcrDate) AS [Discharge Date]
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
    INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = found.HospNum
    LEFT JOIN PATIENT_DATA..tbPatient AS p ON @PatientType = 'I' AND p.HospNum = found.HospNum AND p.Recordstatus <> 'R'
    LEFT JOIN PATIENT_DATA..tbOutPatient AS o
        ON @PatientType = 'O' AND o.HospNum = found.HospNum AND o.OPDStatus <> 'R'
    WHERE ISNULL(p.IdNum, o.IdNum) IS NOT NULL
        AND (m.LastName LIKE CONCAT(@SearchText, '%') OR m.HospNum = @SearchText OR p.IdNum = @SearchText
            OR o.IdNum = @SearchText)
    ORDER BY m.LastName, m.FirstName, ISNULL(p.AdmDate, o.AdmDate) DESC;
END;
GO
