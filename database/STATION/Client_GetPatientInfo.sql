-- The heading of the return windows: an admission or visit with its person, room, station and doctor.
USE STATION;
GO

CREATE PROCEDURE Client_GetPatientInfo @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.IdNum AS AdmissionNumber, v.HospNum AS HospitalNumber, p.PatientName, ISNULL(CAST(p.Age AS varchar(10)), '') AS Age,
        ISNULL(p.Sex, '') AS Sex, ISNULL(v.RoomID, '') AS RoomNumber, ISNULL(c.RoomClass, '') AS Room,
        CASE WHEN v.PatientType = 'O' THEN 'KS' ELSE ISNULL(r.StationID, '') END AS StationID,
        CASE WHEN v.PatientType = 'O' THEN 'KIDNEY SERVICE' ELSE ISNULL(t.Station, '') END AS Station,
        CASE WHEN d.DoctorID IS NULL THEN '' ELSE CONCAT('DR. ', d.FirstName, ' ', d.LastName) END AS Doctor
    FROM PATIENT_DATA..vwVisits AS v
    INNER JOIN PATIENT_DATA..vwPersons AS p ON p.HospNum = v.HospNum
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = v.RoomID
    LEFT JOIN BUILD_FILE..tbCoRoomClass AS c ON c.RoomClassID = r.RoomClassID
    LEFT JOIN BUILD_FILE..tbCoStation AS t ON t.StationID = r.StationID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = v.DoctorID
    WHERE v.IdNum = @IdNum;
END;
GO
