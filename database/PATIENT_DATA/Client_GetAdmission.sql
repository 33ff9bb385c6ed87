-- One in-patient admission with its room and the room's accommodation, doctors, account and history.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetAdmission @IdNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.IdNum, p.HospNum, p.AdmDate, p.DcrDate, p.BillingDate, p.RoomID, r.RoomClassID, r.RoomRate,
        rc.RoomClass AS Accommodation,
        d.FirstName AS DoctorFirstName, d.LastName AS DoctorLastName, h.Procedures, h.FinalDiagnosis,
        p.AttendingDr1, CASE WHEN d.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)) END AS AttendingName1,
        c.AttendingDr2, CASE WHEN d2.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(d2.LastName, ', ', d2.FirstName, ' ', d2.MiddleName)) END AS AttendingName2,
        c.AdmittingDr, CASE WHEN da.DoctorID IS NOT NULL
            THEN RTRIM(CONCAT(da.LastName, ', ', da.FirstName, ' ', da.MiddleName)) END AS AdmittingName,
        c.AdmittingDiagnosis, c.AdmittingImpression, h.ChiefComplaint, c.HowAdmitted,
        p.AccountNum, co.Company
    FROM PATIENT_DATA..tbPatient AS p
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID
    LEFT JOIN BUILD_FILE..tbCoRoomClass AS rc ON rc.RoomClassID = r.RoomClassID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = p.AttendingDr1
    LEFT JOIN PATIENT_DATA..tbPatientHistory AS h ON h.IdNum = p.IdNum
    LEFT JOIN PATIENT_DATA..tbVisitChart AS c ON c.IdNum = p.IdNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d2 ON d2.DoctorID = c.AttendingDr2
    LEFT JOIN BUILD_FILE..tbCoDoctor AS da ON da.DoctorID = c.AdmittingDr
    LEFT JOIN BUILD_FILE..tbCoCompany AS co ON co.AccountNum = p.AccountNum
    WHERE p.IdNum = @IdNum;
END;
GO
