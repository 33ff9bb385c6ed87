-- A cash patient's latest visit.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Get_CashInfo @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TOP 1 HospNum, IdNum, AdmDate
    FROM PATIENT_DATA..tbOutPatient
    WHERE HospNum = @HospNum AND OPDStatus <> 'R'
    ORDER BY AdmDate DESC;
END;
GO
