-- Each registration with its patient and the dates of its admission or visit. It is current until it is revoked or
-- discharged, by the unit or by the hospital.
USE HEMODIALYSIS;
GO

CREATE VIEW vwRegistrations AS
SELECT h.RegistrationID, h.HemoNum, h.HospNum, h.IdNum, h.PatientType, h.AdmDate, h.OPDStatus,
    m.LastName, m.FirstName, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, m.PWDID,
    COALESCE(h.DcrDate, p.DcrDate, o.DcrDate) AS DcrDate,
    COALESCE(p.BillingDate, o.BillingDate, h.BillingDate) AS BillingDate,
    p.RoomID
FROM HEMODIALYSIS..tbHemoMaster AS h
LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = h.HospNum
LEFT JOIN PATIENT_DATA..tbPatient AS p ON p.IdNum = h.IdNum
LEFT JOIN PATIENT_DATA..tbOutPatient AS o ON o.IdNum = h.IdNum;
GO
