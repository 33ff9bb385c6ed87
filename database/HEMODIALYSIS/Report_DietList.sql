-- The unit's registered patients, by room, with the diet that the nurse posted for each.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_DietList AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(r.RoomID, 'OPD') AS Room, r.PatientName, r.HospNum, r.IdNum, ISNULL(d.DietID, '') AS Diet
    FROM HEMODIALYSIS..vwRegistrations AS r
    LEFT JOIN PATIENT_DATA..tbPatient2 AS d ON d.IdNum = r.IdNum
    WHERE r.OPDStatus = 'H' AND r.DcrDate IS NULL
    ORDER BY ISNULL(r.RoomID, 'OPD'), r.PatientName;
END;
GO
