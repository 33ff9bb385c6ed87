-- The unit's patients on a day, by station: the admissions and visits whose registration is current on it.
USE REPORTS;
GO

CREATE PROCEDURE Report_CensusByStation @CensusDate datetime AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(rm.StationID, 'OPD') AS Station, ISNULL(r.RoomID, 'OPD') AS Room, r.PatientName, r.HospNum,
        r.IdNum, v.AdmDate, RTRIM(CONCAT(d.LastName, ', ', d.FirstName)) AS Doctor,
        CASE WHEN r.PatientType = 'I' THEN 'In' ELSE 'Out' END AS InOut
    FROM HEMODIALYSIS..vwRegistrations AS r
    INNER JOIN PATIENT_DATA..vwVisits AS v ON v.IdNum = r.IdNum
    LEFT JOIN BUILD_FILE..tbCoRoom AS rm ON rm.RoomID = r.RoomID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = v.DoctorID
    WHERE r.OPDStatus <> 'R' AND DATEDIFF(day, v.AdmDate, @CensusDate) >= 0
        AND (r.DcrDate IS NULL OR DATEDIFF(day, r.DcrDate, @CensusDate) <= 0)
    ORDER BY ISNULL(rm.StationID, 'OPD'), ISNULL(r.RoomID, 'OPD'), r.PatientName;
END;
GO
