-- The visit's latest registration that is not revoked, with the person's details.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_DataSheet @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TOP 1 h.HemoNum, h.AdmDate, m.BirthDate, m2.BirthPlace, m.CivilStatus, m.Occupation, n.Nationality,
        r.Religion, m.CellNum, m.TelNum, m.Email, m.SeniorCitizen, COALESCE(NULLIF(h.PWDID, ''), m.PWDID) AS PWDID,
        h.PWDIDExpiration, h.MedicareID, h.MedTypeDesc,
        CASE WHEN d.DoctorID IS NOT NULL THEN CONCAT('DR. ', d.LastName, ', ', d.FirstName, ' ', d.MiddleName) END
            AS DoctorName,
        h.ChiefComplaints, h.History, h.PE, h.Diagnosis, h.Medication
    FROM HEMODIALYSIS..tbHemoMaster AS h
    INNER JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = h.HospNum
    LEFT JOIN PATIENT_DATA..tbMaster2 AS m2 ON m2.HospNum = h.HospNum
    LEFT JOIN BUILD_FILE..tbCoNationality AS n ON n.NationalityID = m2.NationalityID
    LEFT JOIN BUILD_FILE..tbCoReligion AS r ON r.ReligionID = m2.ReligionID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
    WHERE h.IdNum = @IdNum AND h.OPDStatus <> 'R'
    ORDER BY h.RegistrationID DESC;
END;
GO
