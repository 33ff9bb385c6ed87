-- Replaces a person's recorded allergies: twelve codes and any other allergy in words, which comes after the fifth.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Nurse_Save_Allergy
    @HospNum varchar(20), @Allergy1 varchar(10), @Allergy2 varchar(10), @Allergy3 varchar(10), @Allergy4 varchar(10),
    @Allergy5 varchar(10), @Others varchar(max), @Allergy6 varchar(10), @Allergy7 varchar(10), @Allergy8 varchar(10),
    @Allergy9 varchar(10), @Allergy10 varchar(10), @Allergy11 varchar(10), @Allergy12 varchar(10)
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = @HospNum;
    INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5,
        AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12, Others)
    VALUES (@HospNum, @Allergy1, @Allergy2, @Allergy3, @Allergy4, @Allergy5, @Allergy6, @Allergy7, @Allergy8,
        @Allergy9, @Allergy10, @Allergy11, @Allergy12, @Others);
END;
GO
