-- One in-patient admission with its room, attending doctor and history.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetAdmission @IdNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.IdNum, p.HospNum, p.AdmDate, p.DcrDate, p.BillingDate, p.RoomID, r.RoomClassID, r.RoomRate,
        d.FirstName AS DoctorFirstName, d.LastName AS DoctorLastName, h.Procedures, h.FinalDiagnosis,
        p.AccountNum
    FROM PATIENT_DATA..tbPatient AS p
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = p.AttendingDr1
    LEFT JOIN PATIENT_DATA..tbPatientHistory AS h ON h.IdNum = p.IdNum
    WHERE p.IdNum = @IdNum;
END;
GO
