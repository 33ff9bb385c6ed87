-- The hospital bill of an admission or visit, doctors' fees aside, by department.
USE BILLING;
GO

CREATE PROCEDURE Report_ChartHospitalBill @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.RevenueID, ISNULL(r.Revenue, c.RevenueID) AS Department, SUM(c.BilledAmount) AS Amount
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = c.RevenueID
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.RevenueID <> 'MD'
    GROUP BY c.RevenueID, r.Revenue
    ORDER BY ISNULL(r.Revenue, c.RevenueID);
END;
GO
