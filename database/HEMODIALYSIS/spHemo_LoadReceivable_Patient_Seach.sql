-- The discharged registrations of the persons whose last name starts with the text. An empty text finds nothing.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient_Seach @LastName varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT IdNum, HospNum, PatientName, AdmDate, DcrDate, PatientType, BillingDate, DoctorID, DoctorName
    FROM HEMODIALYSIS..vwReceivablePatients
    WHERE HospNum IN (
        SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE @LastName <> '' AND LastName LIKE CONCAT(@LastName, '%')
    )
    ORDER BY LastName, FirstName, AdmDate DESC;
END;
GO
