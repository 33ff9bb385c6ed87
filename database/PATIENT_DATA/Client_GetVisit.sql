-- One out-patient visit of a person, with its doctors, history and the vital signs taken when it was opened.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetVisit @IdNum varchar(max), @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT o.IdNum, o.HospNum, o.AdmDate, o.DcrDate, o.BillingDate,
        d.FirstName AS DoctorFirstName, d.LastName AS DoctorLastName,
        o.DoctorID1 AS AttendingDr1,
        CASE WHEN d.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END AS AttendingName1,
        c.AttendingDr2,
        CASE WHEN d2.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(d2.LastName, ', ', d2.FirstName, ' ', d2.MiddleName)) END AS AttendingName2,
        c.AttendingDr3,
        CASE WHEN d3.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(d3.LastName, ', ', d3.FirstName, ' ', d3.MiddleName)) END AS AttendingName3,
        h.ChiefComplaints AS ChiefComplaint, c.HowAdmitted, c.BloodPressure, c.Temperature, c.Weight
    FROM PATIENT_DATA..tbOutPatient AS o
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = o.DoctorID1
    LEFT JOIN PATIENT_DATA..tbOutPatientHistory AS h ON h.IdNum = o.IdNum
    LEFT JOIN PATIENT_DATA..tbVisitChart AS c ON c.IdNum = o.IdNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d2 ON d2.DoctorID = c.AttendingDr2
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d3 ON d3.DoctorID = c.AttendingDr3
    WHERE o.IdNum = @IdNum AND o.HospNum = @HospNum;
END;
GO
