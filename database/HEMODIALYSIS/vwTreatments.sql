-- The logbook's treatments with their patients. Recordstatus is 'X' while one awaits its sheet, and 'R' afterwards.
USE HEMODIALYSIS;
GO

CREATE VIEW vwTreatments AS
SELECT l.LogID, l.HospNum, l.IdNum, l.RequestNum, l.RefNum, l.ItemID, l.Description, l.TransDate, l.PatientType,
    l.UserID, l.Recordstatus, ISNULL(m.LastName, '') AS LastName,
    RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName
FROM HEMODIALYSIS..tbHemodialysisLogbook AS l
LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = l.HospNum
WHERE l.IsTreatment = 1;
GO
