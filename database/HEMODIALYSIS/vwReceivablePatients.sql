-- The discharged registrations, to which late charges may be posted, with their doctors: the nine columns that the
-- receivable entry list shows, and what it searches and sorts by.
USE HEMODIALYSIS;
GO

CREATE VIEW vwReceivablePatients AS
SELECT r.IdNum, r.HospNum, r.PatientName, r.AdmDate, r.DcrDate, r.PatientType, r.BillingDate, h.DoctorID,
    RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) AS DoctorName, r.LastName, r.FirstName
FROM HEMODIALYSIS..vwRegistrations AS r
INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = r.RegistrationID
LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
WHERE r.DcrDate IS NOT NULL AND r.OPDStatus <> 'R';
GO
