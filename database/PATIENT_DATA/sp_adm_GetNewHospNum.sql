-- Hands out the next hospital number; null when the counter has no row.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_adm_GetNewHospNum @HospNum varchar(8) OUTPUT AS
BEGIN
    SET NOCOUNT ON;
    UPDATE PATIENT_DATA..tbAdmLastHospNum SET LastHospNum = LastHospNum + 1;
    SET @HospNum = (SELECT CAST(MAX(LastHospNum) AS varchar(8)) FROM PATIENT_DATA..tbAdmLastHospNum);
END;
GO
