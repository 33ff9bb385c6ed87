-- The registrations that were open during a period, with the patient's station and the treatments of the period.
-- @Order: 'N' by name, 'S' by station, 'D' by the day of registration; names come next in each.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_Census @StartDate datetime, @EndDate datetime, @Order varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.PatientName, r.HospNum, r.IdNum, r.PatientType, r.AdmDate, r.DcrDate,
        CONVERT(varchar(10), r.AdmDate, 101) AS AdmDay,
        CASE WHEN r.PatientType = 'I' THEN ISNULL(s.StationID, 'NO STATION') ELSE 'OUT-PATIENTS' END AS Station,
        r.RoomID, ISNULL(t.Treatments, 0) AS Treatments,
        CASE WHEN @Order = 'S' THEN CASE WHEN r.PatientType = 'I' THEN ISNULL(s.StationID, 'NO STATION')
                ELSE 'OUT-PATIENTS' END
            WHEN @Order = 'D' THEN CONVERT(varchar(10), r.AdmDate, 101) ELSE 'ALL PATIENTS' END AS GroupLabel
    FROM HEMODIALYSIS..vwRegistrations AS r
    LEFT JOIN BUILD_FILE..tbCoRoom AS s ON s.RoomID = r.RoomID
    LEFT JOIN (
        SELECT IdNum, COUNT(*) AS Treatments FROM HEMODIALYSIS..vwTreatments
        WHERE TransDate >= @StartDate AND TransDate < DATEADD(day, 1, @EndDate) AND Recordstatus IS NOT NULL
        GROUP BY IdNum
    ) AS t ON t.IdNum = r.IdNum
    WHERE r.OPDStatus <> 'R' AND r.AdmDate < DATEADD(day, 1, @EndDate) AND (r.DcrDate IS NULL OR r.DcrDate >= @StartDate)
    ORDER BY CASE WHEN @Order = 'S' THEN CASE WHEN r.PatientType = 'I' THEN ISNULL(s.StationID, 'NO STATION')
            ELSE 'OUT-PATIENTS' END END,
        CASE WHEN @Order = 'D' THEN r.AdmDate END, r.PatientName, r.IdNum;
END;
GO
