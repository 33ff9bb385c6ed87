-- The treatments of a period, day by day, with the nurse who posted each. Cancelled treatments are left out.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_Logbook @StartDate datetime, @EndDate datetime AS
BEGIN
    SET NOCOUNT ON;
    SELECT CONVERT(varchar(10), t.TransDate, 101) AS TransDay, t.TransDate, t.PatientName, t.HospNum, t.IdNum,
        t.RequestNum, t.RefNum, t.PatientType, t.Description,
        ISNULL(RTRIM(CONCAT(u.FirstName, ' ', u.LastName)), t.UserID) AS Nurse
    FROM HEMODIALYSIS..vwTreatments AS t
    LEFT JOIN PASSWORD..tbPasswordMaster AS u ON u.EmployeeID = t.UserID
    WHERE t.TransDate >= @StartDate AND t.TransDate < DATEADD(day, 1, @EndDate) AND t.Recordstatus IS NOT NULL
    ORDER BY t.TransDate, t.LogID;
END;
GO
