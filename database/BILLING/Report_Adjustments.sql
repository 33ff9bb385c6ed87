-- The cancellations of a period on the unit's own slips: the negative rows that the daily transaction report nets.
-- The reason is the one given when the line was cancelled.
USE BILLING;
GO

CREATE PROCEDURE Report_Adjustments @StartDate datetime, @EndDate datetime, @ChargeSlipSuffix varchar(5) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.TransDate, c.RefNum, c.HospNum, c.IdNum,
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, c.RevenueID, c.ItemID,
        c.Description, -c.Quantity AS Quantity, c.BilledAmount AS Amount,
        ISNULL(RTRIM(CONCAT(u.FirstName, ' ', u.LastName)), c.UserID) AS CancelledBy,
        ISNULL(COALESCE(k.Reason, s.Remarks), '') AS Reason
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = c.HospNum
    LEFT JOIN PASSWORD..tbPasswordMaster AS u ON u.EmployeeID = c.UserID
    LEFT JOIN HEMODIALYSIS..tbKidneyCharges AS k ON c.IsStock = 0 AND k.ChargeID = c.EntryID
    LEFT JOIN INVENTORY..tbInvStockCard AS s ON c.IsStock = 1 AND s.SequenceNumber = c.EntryID
    WHERE c.TransDate >= @StartDate AND c.TransDate < DATEADD(day, 1, @EndDate) AND c.IsCovered = 0
        AND c.BilledAmount < 0 AND c.RefNum LIKE CONCAT('%', @ChargeSlipSuffix)
    ORDER BY c.TransDate, c.RefNum, c.EntryID;
END;
GO
