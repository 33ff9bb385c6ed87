-- The master data of a person picked in the master search. The admitting office's name for "Widow" is "WIDOW/ER".
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Adm_LoadPatient @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.BirthDate, m2.BirthPlace, m.ZipCode, m.TownProvince AS Town, m.CivilStatusID AS CivilStatus,
        CASE WHEN m.CivilStatusID = '3' THEN 'WIDOW/ER' ELSE m.CivilStatus END AS CivilStatusName,
        m.Barangay, m.HouseStreet, m2.NationalityID, n.Nationality AS NationalityName, m2.ReligionID,
        r.Religion AS ReligionName, m.PWDID AS pwdid, m.Occupation
    FROM PATIENT_DATA..vwPersons AS m
    LEFT JOIN PATIENT_DATA..tbMaster2 AS m2 ON m2.HospNum = m.HospNum
    LEFT JOIN BUILD_FILE..tbCoNationality AS n ON n.NationalityID = m2.NationalityID
    LEFT JOIN BUILD_FILE..tbCoReligion AS r ON r.ReligionID = m2.ReligionID
    WHERE m.HospNum = @HospNum;
END;
GO
