-- The discharged registrations of the persons whose last name starts with the text. An empty text finds nothing.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient_Seach @LastName varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.IdNum, r.HospNum, r.PatientName, r.AdmDate, r.DcrDate, r.PatientType, r.BillingDate,
        h.DoctorID, RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) AS DoctorName
    FROM HEMODIALYSIS..vwRegistrations AS r
    INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = r.RegistrationID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
    WHERE h.HospNum IN (
        SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE @LastName <> '' AND LastName LIKE CONCAT(@LastName, '%')
    )
        AND r.DcrDate IS NOT NULL AND r.OPDStatus <> 'R'
    ORDER BY r.LastName, r.FirstName, r.AdmDate DESC;
END;
GO
