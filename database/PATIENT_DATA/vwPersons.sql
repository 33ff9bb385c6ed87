-- Each person of the patient master with the full name, today's age, the civil status in words and the address.
USE PATIENT_DATA;
GO

CREATE VIEW vwPersons AS
SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName,
    RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName,
    m.Sex, m.BirthDate,
    COALESCE(CAST(FLOOR(DATEDIFF(day, m.BirthDate, GETDATE()) / 365.25) AS int), TRY_CAST(m.Age AS int)) AS Age,
    m.CivilStatus AS CivilStatusID,
    (SELECT cs.CivilStatus FROM BUILD_FILE..tbCoCivilStatus AS cs
     WHERE cs.CivilStatusID = m.CivilStatus) AS CivilStatus,
    m.HouseStreet, m.Barangay, m.ZipCode,
    (SELECT CONCAT(ad.Town, ', ', ad.Province) FROM BUILD_FILE..tbCoAddress AS ad
     WHERE ad.ZipCode = m.ZipCode) AS TownProvince,
    CONCAT(
        CASE WHEN m.HouseStreet <> '' THEN CONCAT(m.HouseStreet, ', ') END,
        CASE WHEN m.Barangay <> '' THEN CONCAT(m.Barangay, ', ') END,
        (SELECT CONCAT(ad.Town, ', ', ad.Province) FROM BUILD_FILE..tbCoAddress AS ad WHERE ad.ZipCode = m.ZipCode)
    ) AS CompleteAddress,
    m.Occupation, m.Email, m.CellNum, m.TelNum, m.PWDID, m.SeniorCitizen,
    ISNULL(NULLIF(m.AccountNum, ''), m.HospNum) AS AccountNum
FROM PATIENT_DATA..tbMaster AS m;
GO
