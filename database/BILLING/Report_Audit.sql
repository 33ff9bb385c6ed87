-- Every billed line and cancellation of a period, for all patients ('A'), in-patients ('I'), out-patients ('O') or
-- the cash patients ('C': those of a visit with a cash assessment paid at the cashier and not revoked). Items that
-- their package line pays for are left out, as on a bill.
USE BILLING;
GO

CREATE PROCEDURE Report_Audit @StartDate datetime, @EndDate datetime, @PatientType varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.TransDate, CAST(c.TransDate AS date) AS TransDay, c.RefNum, c.HospNum, c.IdNum,
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, c.PatientType, c.RevenueID,
        ISNULL(r.Revenue, c.RevenueID) AS Department, c.ItemID, c.Description, c.Quantity, c.BilledAmount AS Amount,
        CASE WHEN c.BilledAmount > 0 THEN c.BilledAmount ELSE 0 END AS Charged,
        CASE WHEN c.BilledAmount < 0 THEN c.BilledAmount ELSE 0 END AS Cancelled,
        CASE WHEN c.Quantity < 0 THEN 'Cancelled' ELSE 'Posted' END AS Action,
        ISNULL(RTRIM(CONCAT(u.FirstName, ' ', u.LastName)), c.UserID) AS UserName
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = c.HospNum
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = c.RevenueID
    LEFT JOIN PASSWORD..tbPasswordMaster AS u ON u.EmployeeID = c.UserID
    WHERE c.TransDate >= @StartDate AND c.TransDate < DATEADD(day, 1, @EndDate) AND c.IsCovered = 0
        AND (@PatientType = 'A'
            OR (@PatientType = 'C' AND c.IdNum IN (
                SELECT a.IdNum FROM BILLING..tbCashAssessment AS a
                WHERE ISNULL(a.ORNumber, '') <> '' AND ISNULL(a.Status, '') <> 'R'
            ))
            OR (@PatientType <> 'C' AND c.PatientType = @PatientType))
    ORDER BY c.TransDate, c.RefNum, c.IsStock, c.EntryID;
END;
GO
