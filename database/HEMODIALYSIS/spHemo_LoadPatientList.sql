-- The current registrations, narrowed by the start of the last name and by the exact numbers.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadPatientList @LastName varchar(200), @HospNum varchar(max), @IdNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.HospNum AS [Hospital #], r.IdNum AS [Admission #], r.PatientName AS [Patient Name],
        r.AdmDate AS [Admission Date], r.DcrDate AS [Discharged Date], r.BillingDate AS [Billing Date],
        r.PatientType AS [Patient Type], r.OPDStatus AS Status, r.PWDID AS pwdid
    FROM HEMODIALYSIS..vwRegistrations AS r
    WHERE r.RegistrationID IN (
        -- One branch for each criterion, so that each finds its rows through an index.
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster
        WHERE @LastName = '' AND @HospNum = '' AND @IdNum = '' AND DcrDate IS NULL
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster WHERE HospNum = @HospNum
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = @IdNum
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster
        WHERE @LastName <> ''
            AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE CONCAT(@LastName, '%'))
    )
        AND r.DcrDate IS NULL AND r.OPDStatus <> 'R'
        AND (@LastName = '' OR r.LastName LIKE CONCAT(@LastName, '%'))
        AND (@HospNum = '' OR r.HospNum = @HospNum) AND (@IdNum = '' OR r.IdNum = @IdNum)
    ORDER BY r.LastName, r.FirstName, r.RegistrationID;
END;
GO
