-- The unit's registered patients, by room, with the diet that the nurse posted last for each and its remarks.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_DietList AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(r.RoomID, 'OPD') AS Room, r.PatientName, r.HospNum, r.IdNum,
        ISNULL(d.Diet, ISNULL(p.DietID, '')) AS Diet,
        ISNULL((SELECT TOP 1 n.Remarks FROM STATION..tbNurseDiet AS n WHERE n.IdNum = r.IdNum
                ORDER BY n.TransDate DESC), '') AS Remarks
    FROM HEMODIALYSIS..vwRegistrations AS r
    LEFT JOIN PATIENT_DATA..tbPatient2 AS p ON p.IdNum = r.IdNum
    LEFT JOIN BUILD_FILE..tbCoDiet AS d ON d.DietID = p.DietID
    WHERE r.OPDStatus = 'H' AND r.DcrDate IS NULL
    ORDER BY ISNULL(r.RoomID, 'OPD'), r.PatientName;
END;
GO
