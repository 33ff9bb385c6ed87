-- The holder of a hospital card, for a new visit on a personal account.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_GetPatientInfo_byCard @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, m.Sex, m.CivilStatus, m.BirthDate, m.Age, m2.BirthPlace,
        m.HouseStreet, m.Barangay, m.Occupation, m2.NationalityID, n.Nationality, m.Email, m.CellNum, m.TelNum,
        m2.ReligionID, r.Religion, m.ZipCode, m.TownProvince AS Address, m.PWDID AS pwdid, 'PERSONAL' AS Account
    FROM PATIENT_DATA..vwPersons AS m
    LEFT JOIN PATIENT_DATA..tbMaster2 AS m2 ON m2.HospNum = m.HospNum
    LEFT JOIN BUILD_FILE..tbCoNationality AS n ON n.NationalityID = m2.NationalityID
    LEFT JOIN BUILD_FILE..tbCoReligion AS r ON r.ReligionID = m2.ReligionID
    WHERE m.HospNum = @HospNum;
END;
GO
