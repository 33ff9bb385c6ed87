-- A person's admissions and visits, latest first.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_AOPD_LoadConsultation @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.IdNum AS [Adm. #], v.AdmDate AS [Admission Date], v.DcrDate AS [Discharge Date],
        LTRIM(CONCAT(d.FirstName, ' ', d.LastName)) AS Doctor,
        ISNULL(ph.ChiefComplaint, oh.ChiefComplaints) AS [Chief Complaint]
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = v.DoctorID
    LEFT JOIN PATIENT_DATA..tbPatientHistory AS ph ON ph.IdNum = v.IdNum
    LEFT JOIN PATIENT_DATA..tbOutPatientHistory AS oh ON oh.IdNum = v.IdNum
    WHERE v.HospNum = @HospNum AND v.Recordstatus <> 'R'
    ORDER BY v.AdmDate DESC;
END;
GO
