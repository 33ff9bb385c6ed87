-- Every discharged registration, to which late charges may be posted.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient AS
BEGIN
    SET NOCOUNT ON;
    SELECT IdNum, HospNum, PatientName, AdmDate, DcrDate, PatientType, BillingDate, DoctorID, DoctorName
    FROM HEMODIALYSIS..vwReceivablePatients
    ORDER BY LastName, FirstName, AdmDate DESC;
END;
GO
