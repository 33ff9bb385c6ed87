-- The notes kept for a patient's certificate; no row when there are none.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_CertificateNotes @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(Remarks, '') AS Notes FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = @HospNum;
END;
GO
