-- Whether the account of an admission or visit has special prices: 0 for a personal account.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Get_PatientType @IdNum varchar(20), @PatientType varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(c.isSpecial, 0) AS isSpecial
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = v.AccountNum
    WHERE v.IdNum = @IdNum AND v.PatientType = @PatientType;
END;
GO
