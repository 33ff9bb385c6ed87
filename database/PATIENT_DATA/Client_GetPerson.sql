-- One person of the patient master.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetPerson @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.Sex, p.BirthDate, p.Age, p.CivilStatus,
        p.CompleteAddress, p.AccountNum,
        c.BloodType, m2.BirthPlace,
        (SELECT n.Nationality FROM BUILD_FILE..tbCoNationality AS n WHERE n.NationalityID = m2.NationalityID)
            AS Nationality,
        (SELECT r.Religion FROM BUILD_FILE..tbCoReligion AS r WHERE r.ReligionID = m2.ReligionID) AS Religion,
        c.SpouseName, c.FatherName, c.MotherName, c.Allergy1, c.Allergy2, c.Allergy3, c.Allergy4, c.Allergy5
    FROM PATIENT_DATA..vwPersons AS p
    LEFT JOIN PATIENT_DATA..tbMaster2 AS m2 ON m2.HospNum = p.HospNum
    LEFT JOIN PATIENT_DATA..tbMasterChart AS c ON c.HospNum = p.HospNum
    WHERE p.HospNum = @HospNum;
END;
GO
