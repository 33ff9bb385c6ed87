-- The rows of vwPatientCharges with the kind under which the unit's reports add them up: 'T' the treatments (the
-- unit's own department and its packages), 'M' medicines, 'S' supplies, 'L' laboratory and 'X' every other service.
USE BILLING;
GO

CREATE VIEW vwChargeKinds AS
SELECT v.TransDate, v.RefNum, v.HospNum, v.IdNum, v.PatientType, v.BilledAmount, v.IsCovered,
    CASE WHEN v.RevenueID IN (k.RevenueID, k.HemoPackageId) THEN 'T' WHEN r.StockCardRevenueID = 'PH' THEN 'M'
        WHEN r.StockCardRevenueID = 'CS' THEN 'S' WHEN v.RevenueID = 'LB' THEN 'L' ELSE 'X' END AS Kind
FROM BILLING..vwPatientCharges AS v
CROSS JOIN HEMODIALYSIS..tbKidneySettings AS k
LEFT JOIN BUILD_FILE..tbCoRevenueCode AS r ON r.RevenueID = v.RevenueID;
GO
