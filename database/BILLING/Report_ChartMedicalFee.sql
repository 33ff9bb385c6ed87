-- The doctors' fees billed to an admission or visit, by doctor.
USE BILLING;
GO

CREATE PROCEDURE Report_ChartMedicalFee @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(c.DoctorName, c.Description) AS Doctor, SUM(c.BilledAmount) AS Amount
    FROM BILLING..vwPatientCharges AS c
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.RevenueID = 'MD'
    GROUP BY ISNULL(c.DoctorName, c.Description)
    ORDER BY ISNULL(c.DoctorName, c.Description);
END;
GO
