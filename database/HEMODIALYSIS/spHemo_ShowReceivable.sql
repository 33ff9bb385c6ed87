-- The late charges of an admission: what was posted, from the charge record and the stock card, once it was discharged
-- or its bill closed; cancellations are negative rows of the same slip. By position: 1 department, 2 slip, 4 item,
-- 6 quantity, 7 amount, 8 package.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_ShowReceivable @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Closed datetime = (
        SELECT COALESCE(
            (SELECT MIN(COALESCE(p.DcrDate, p.BillingDate)) FROM PATIENT_DATA..tbPatient AS p WHERE p.IdNum = @IdNum),
            (SELECT MIN(COALESCE(o.DcrDate, o.BillingDate)) FROM PATIENT_DATA..tbOutPatient AS o
             WHERE o.IdNum = @IdNum)
        )
    );
    SELECT c.EntryID AS [Entry], c.RevenueID AS [Dept.], c.RefNum AS [ChargeSlip], c.TransDate AS [Posted],
        c.ItemID AS [Item], c.Description, c.Quantity AS [Qty], c.Amount, c.PackageID AS [Package]
    FROM BILLING..vwPatientCharges AS c
    WHERE c.IdNum = @IdNum AND c.IsCovered = 0 AND c.TransDate >= @Closed
    ORDER BY c.TransDate, c.RefNum, c.IsStock, c.EntryID;
END;
GO
