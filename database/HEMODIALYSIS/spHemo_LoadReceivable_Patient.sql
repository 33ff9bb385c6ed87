-- The discharged registrations, to which late charges may be posted, with their doctors.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.IdNum, r.HospNum, r.PatientName, r.AdmDate, r.DcrDate, r.PatientType, r.BillingDate,
        h.DoctorID, RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) AS DoctorName
    FROM HEMODIALYSIS..vwRegistrations AS r
    INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = r.RegistrationID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
    WHERE r.DcrDate IS NOT NULL AND r.OPDStatus <> 'R'
    ORDER BY r.LastName, r.FirstName, r.AdmDate DESC;
END;
GO
