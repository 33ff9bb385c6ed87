-- The unit's patients discharged on the server's day.
USE STATION;
GO

CREATE PROCEDURE Report_NurseDischarges AS
BEGIN
    SET NOCOUNT ON;
    SELECT h.DcrDate, RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, h.HospNum,
        h.IdNum, ISNULL(p.RoomID, 'OPD') AS Room, RTRIM(CONCAT(d.LastName, ', ', d.FirstName)) AS Doctor,
        ISNULL(a.Result, '') AS Result
    FROM HEMODIALYSIS..tbHemoMaster AS h
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = h.HospNum
    LEFT JOIN PATIENT_DATA..tbPatient AS p ON p.IdNum = h.IdNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = h.DoctorID
    LEFT JOIN PATIENT_DATA..tbAdmResult AS a ON a.ResultID = h.ResultID
    WHERE h.DcrDate IS NOT NULL AND DATEDIFF(day, h.DcrDate, GETDATE()) = 0
    ORDER BY h.DcrDate;
END;
GO
