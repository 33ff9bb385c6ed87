-- The hospital's open admissions ('I'), open visits ('O') or open visits on a personal account ('C'), whether
-- registered with the unit or not, narrowed by the start of the last name and by the exact numbers.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_GetPatient
    @PatientType varchar(1), @LastName varchar(200), @HospNum varchar(max), @IdNum varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.HospNum AS [Hospital #], ISNULL(p.IdNum, o.IdNum) AS [Admission #],
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS [Patient Name],
        ISNULL(p.AdmDate, o.AdmDate) AS [Admission Date], ISNULL(p.BillingDate, o.BillingDate) AS [Billing Date],
        ISNULL(p.DcrDate, o.DcrDate) AS [Discharged Date]
    FROM (
        -- One branch for each criterion, so that each finds its persons through an index.
        SELECT DISTINCT candidate.HospNum
        FROM (
            SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE @LastName <> '' AND LastName LIKE CONCAT(@LastName, '%')
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = @HospNum
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..vwVisits WHERE IdNum = @IdNum
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbPatient
            WHERE @PatientType = 'I' AND @LastName = '' AND @HospNum = '' AND @IdNum = '' AND DcrDate IS NULL
            UNION ALL
            SELECT HospNum FROM PATIENT_DATA..tbOutPatient
            WHERE @PatientType <> 'I' AND @LastName = '' AND @HospNum = '' AND @IdNum = '' AND DcrDate IS NULL
        ) AS candidate
    ) AS found
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = found.HospNum
    LEFT JOIN PATIENT_DATA..tbPatient AS p ON @PatientType = 'I' AND p.HospNum = found.HospNum AND p.Recordstatus <> 'R'
    LEFT JOIN PATIENT_DATA..tbOutPatient AS o
        ON @PatientType <> 'I' AND o.HospNum = found.HospNum AND o.OPDStatus <> 'R'
    WHERE ISNULL(p.IdNum, o.IdNum) IS NOT NULL AND ISNULL(p.DcrDate, o.DcrDate) IS NULL
        AND (@PatientType <> 'C' OR ISNULL(o.AccountNum, '') = '' OR o.AccountNum = o.HospNum)
        AND (@LastName = '' OR m.LastName LIKE CONCAT(@LastName, '%'))
        AND (@HospNum = '' OR m.HospNum = @HospNum) AND (@IdNum = '' OR p.IdNum = @IdNum OR o.IdNum = @IdNum)
    ORDER BY m.LastName, m.FirstName, m.HospNum;
END;
GO
