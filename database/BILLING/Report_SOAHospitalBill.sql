-- The hospital bill of a complete statement of account: the billed rows of an admission by department, the doctors'
-- fees apart. The account is the statement's, and selects nothing more.
USE BILLING;
GO

CREATE PROCEDURE Report_SOAHospitalBill @IdNum varchar(20), @AccountNum varchar(50) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.RevenueID, ISNULL(r.Revenue, c.RevenueID) AS Department, c.TransDate, c.RefNum, c.ItemID, c.Description,
        c.Quantity, c.BilledAmount AS Amount
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = c.RevenueID
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.IsCovered = 0 AND c.RevenueID <> 'MD'
    ORDER BY r.Revenue, c.TransDate, c.EntryID;
END;
GO
