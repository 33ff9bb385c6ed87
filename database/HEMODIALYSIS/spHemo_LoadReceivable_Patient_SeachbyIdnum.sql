-- The discharged registration of one admission or visit, by its exact number.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient_SeachbyIdnum @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT IdNum, HospNum, PatientName, AdmDate, DcrDate, PatientType, BillingDate, DoctorID, DoctorName
    FROM HEMODIALYSIS..vwReceivablePatients
    WHERE IdNum = @IdNum
    ORDER BY AdmDate DESC;
END;
GO
