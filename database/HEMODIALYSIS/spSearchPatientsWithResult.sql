-- The patients who have a sheet of either version, by the start of the last name. The first column is the key that
-- spGetResults and spKidney_SearchHemodialysisPatient take, so namesakes stay apart.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spSearchPatientsWithResult @LastName varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.HospNum AS [Hospital #], m.PatientName AS [Patient Name],
        CONVERT(varchar(10), m.BirthDate, 101) AS [Birth Date]
    FROM PATIENT_DATA..vwPersons AS m
    WHERE m.HospNum IN (
        SELECT HospNum FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE @LastName = ''
        UNION ALL
        SELECT named.HospNum FROM PATIENT_DATA..tbMaster AS named
        WHERE @LastName <> '' AND named.LastName LIKE CONCAT(@LastName, '%')
            AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisResultEntry AS r WHERE r.HospNum = named.HospNum)
    )
    ORDER BY m.LastName, m.FirstName, m.HospNum;
END;
GO
