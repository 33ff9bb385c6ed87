-- The billed rows of an admission or visit by department, cancellations included.
USE BILLING;
GO

CREATE PROCEDURE Report_StatementCharges @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.RevenueID, ISNULL(r.Revenue, c.RevenueID) AS Department, c.TransDate, c.RefNum, c.ItemID, c.Description,
        c.Quantity, c.BilledAmount AS Amount
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = c.RevenueID
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.IsCovered = 0
    ORDER BY r.Revenue, c.TransDate, c.EntryID;
END;
GO
