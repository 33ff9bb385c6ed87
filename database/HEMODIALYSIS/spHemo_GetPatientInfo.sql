-- A person with one admission or visit, for the registration window. Where the admission has a registration that is not
-- revoked, its doctor comes first, and it supplies the Medicare details. The account is the one being billed, the
-- admission's or visit's own, because an edit writes it back there.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_GetPatientInfo @PatientType varchar(1), @HospNum varchar(20), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, m.Sex, m.CivilStatus, m.BirthDate, m.Age, m2.BirthPlace,
        m.HouseStreet, m.Barangay, m.Occupation, m2.NationalityID, n.Nationality, m.Email, m.CellNum, m.TelNum,
        m2.ReligionID, r.Religion, m.ZipCode, m.TownProvince AS Address, m.PWDID AS pwdid,
        COALESCE(NULLIF(p.AccountNum, ''), NULLIF(o.AccountNum, ''), m.HospNum) AS AccountNum,
        ISNULL(c.Company, 'PERSONAL') AS Account, h.AdmDate AS HemoAdmDate, o.OPDStatus,
        COALESCE(NULLIF(h.DoctorID, ''), p.AttendingDr1) AS attendingdr1,
        COALESCE(NULLIF(h.DoctorID, ''), o.DoctorID1) AS DoctorID1,
        CASE WHEN d.DoctorID IS NOT NULL THEN CONCAT('DR. ', d.LastName, ', ', d.FirstName, ' ', d.MiddleName) END
            AS DoctorName,
        ph.ChiefComplaint, oh.ChiefComplaints, h.MedicareID, h.MedType, h.MedTypeDesc
    FROM PATIENT_DATA..vwPersons AS m
    LEFT JOIN PATIENT_DATA..tbMaster2 AS m2 ON m2.HospNum = m.HospNum
    LEFT JOIN BUILD_FILE..tbCoNationality AS n ON n.NationalityID = m2.NationalityID
    LEFT JOIN BUILD_FILE..tbCoReligion AS r ON r.ReligionID = m2.ReligionID
    LEFT JOIN PATIENT_DATA..tbPatient AS p ON @PatientType = 'I' AND p.IdNum = @IdNum AND p.HospNum = m.HospNum
    LEFT JOIN PATIENT_DATA..tbPatientHistory AS ph ON ph.IdNum = p.IdNum
    LEFT JOIN PATIENT_DATA..tbOutPatient AS o ON @PatientType <> 'I' AND o.IdNum = @IdNum AND o.HospNum = m.HospNum
    LEFT JOIN PATIENT_DATA..tbOutPatientHistory AS oh ON oh.IdNum = o.IdNum
    LEFT JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = (
        SELECT MAX(RegistrationID) FROM HEMODIALYSIS..tbHemoMaster
        WHERE IdNum = @IdNum AND HospNum = @HospNum AND OPDStatus <> 'R'
    )
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = ISNULL(p.AccountNum, o.AccountNum)
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = COALESCE(NULLIF(h.DoctorID, ''), p.AttendingDr1, o.DoctorID1)
    WHERE m.HospNum = @HospNum;
END;
GO
