-- The hospital bill as given, with the doctors' fees of the admission or visit added.
USE BILLING;
GO

CREATE PROCEDURE Report_ChartAmountDue @IdNum varchar(20), @HospitalBill money AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(@HospitalBill, 0) + ISNULL((SELECT SUM(c.BilledAmount) FROM BILLING..vwPatientCharges AS c
        WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.RevenueID = 'MD'), 0) AS Total;
END;
GO
