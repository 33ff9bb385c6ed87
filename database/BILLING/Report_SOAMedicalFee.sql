-- The doctors' fees of an admission, one row for each doctor, cancellations netted.
USE BILLING;
GO

CREATE PROCEDURE Report_SOAMedicalFee @IdNum varchar(20), @AccountNum varchar(50) AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.ItemID AS DoctorID,
        ISNULL(MAX(RTRIM(CONCAT('DR. ', d.FirstName, ' ', d.LastName))), MAX(c.Description)) AS DoctorName,
        SUM(c.BilledAmount) AS Fee
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = c.ItemID
    WHERE c.IdNum = @IdNum AND @IdNum <> '' AND c.IsCovered = 0 AND c.RevenueID = 'MD'
    GROUP BY c.ItemID
    ORDER BY MAX(d.LastName), c.ItemID;
END;
GO
