-- The late charges of an admission: what was posted, from the charge record and the stock card, once it was discharged
-- or its bill closed, and all that was posted to one that is neither yet, so that what was posted to it here can be
-- cancelled here; cancellations are negative rows of the same slip. By position: 1 department, 2 slip, 4 item,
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
    -- Late charges may be posted without a description: the service's or the doctor's name stands in for it.
    SELECT c.EntryID AS [Entry], c.RevenueID AS [Dept.], c.RefNum AS [ChargeSlip], c.TransDate AS [Posted],
        c.ItemID AS [Item],
        COALESCE(NULLIF(c.Description, ''), s.OtherRevenue,
            CASE WHEN d.DoctorID IS NOT NULL THEN CONCAT('(PF) DR. ', d.LastName, ', ', d.FirstName) END)
            AS Description,
        c.Quantity AS [Qty], c.Amount, c.PackageID AS [Package]
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..TbCoOtherRevenue AS s ON s.OtherSectionID = c.RevenueID AND s.OtherRevenueID = c.ItemID
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON c.RevenueID = 'MD' AND d.DoctorID = c.ItemID
    WHERE c.IdNum = @IdNum AND c.IsCovered = 0 AND (@Closed IS NULL OR c.TransDate >= @Closed)
    ORDER BY c.TransDate, c.RefNum, c.IsStock, c.EntryID;
END;
GO
