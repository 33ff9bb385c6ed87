-- Admissions and out-patient visits as one list.
-- Filter it by a parameter (IdNum or HospNum): reached only through a join, it may be read whole.
USE PATIENT_DATA;
GO

CREATE VIEW vwVisits AS
SELECT p.IdNum, p.HospNum, 'I' AS PatientType, p.AdmDate, p.DcrDate, p.BillingDate, p.AccountNum, p.RoomID,
    p.AttendingDr1 AS DoctorID, p.Recordstatus
FROM PATIENT_DATA..tbPatient AS p
UNION ALL
SELECT o.IdNum, o.HospNum, 'O' AS PatientType, o.AdmDate, o.DcrDate, o.BillingDate, o.AccountNum, 'OPD' AS RoomID,
    o.DoctorID1 AS DoctorID, o.OPDStatus AS Recordstatus
FROM PATIENT_DATA..tbOutPatient AS o;
GO
