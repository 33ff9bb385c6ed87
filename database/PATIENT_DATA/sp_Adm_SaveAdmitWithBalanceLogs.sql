-- Records who let a patient with an unpaid balance register.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_SaveAdmitWithBalanceLogs @HospNum varchar(20), @UserID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO PATIENT_DATA..tbAdmitWithBalanceLog (HospNum, UserID) VALUES (@HospNum, @UserID);
END;
GO
