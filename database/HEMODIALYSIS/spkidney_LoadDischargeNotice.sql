-- The notices that await clearance, then those cleared in the last thirty days; latest first.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spkidney_LoadDischargeNotice AS
BEGIN
    SET NOCOUNT ON;
    SELECT n.PatientName, ISNULL(p.RoomID, 'OPD') AS RoomID, n.IdNum,
        LTRIM(CONCAT(e.FirstName, ' ', ISNULL(e.LastName, n.NurseID))) AS DischargeNurse, n.NoticeDate, n.ClearDate
    FROM HEMODIALYSIS..tbKidneyDischargeNotice AS n
    LEFT JOIN PATIENT_DATA..tbPatient AS p ON p.IdNum = n.IdNum
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = n.NurseID
    WHERE n.ClearDate IS NULL OR n.ClearDate >= DATEADD(day, -30, GETDATE())
    ORDER BY CASE WHEN n.ClearDate IS NULL THEN 0 ELSE 1 END, n.NoticeDate DESC, n.IdNum;
END;
GO
