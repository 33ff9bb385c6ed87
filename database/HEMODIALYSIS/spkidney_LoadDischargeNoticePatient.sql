-- One notice with its patient, for clearance. UserId is who cleared it, and null until then.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spkidney_LoadDischargeNoticePatient @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, v.HospNum, n.IdNum, v.AdmDate, v.RoomID,
        LTRIM(CONCAT(d.FirstName, ' ', d.LastName)) AS Doctor, n.NoticeDate, n.OrderedDate,
        LTRIM(CONCAT(e.FirstName, ' ', ISNULL(e.LastName, n.NurseID))) AS DischargeNurse, n.Remarks,
        n.ClearedBy AS UserId, n.ClearDate, n.ClearRemarks
    FROM PATIENT_DATA..vwVisits AS v
    INNER JOIN HEMODIALYSIS..tbKidneyDischargeNotice AS n ON n.IdNum = @IdNum
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = v.HospNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = v.DoctorID
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = n.NurseID
    WHERE v.IdNum = @IdNum;
END;
GO
