-- Keeps the certificate notes of a hospital number: the first time as a new row, afterwards in place of the old.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Hemo_PatientCertificate @Hospnum varchar(20), @Remarks varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbHemoCertificate SET Remarks = @Remarks WHERE Hospnum = @Hospnum;
    INSERT INTO HEMODIALYSIS..tbHemoCertificate (Hospnum, Remarks)
    SELECT @Hospnum, @Remarks
    WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = @Hospnum);
END;
GO
