-- The discharged registration of one admission or visit, by its exact number.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadReceivable_Patient_SeachbyIdnum @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.IdNum, r.HospNum, r.PatientName, r.AdmDate, r.DcrDate, r.PatientType, r.BillingDate,
        h.DoctorID, RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) AS DoctorName
    FROM HEMODIALYSIS..vwRegistrations AS r
    INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.RegistrationID = r.RegistrationID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
    WHERE h.IdNum = @IdNum AND r.DcrDate IS NOT NULL AND r.OPDStatus <> 'R'
    ORDER BY r.AdmDate DESC;
END;
GO
