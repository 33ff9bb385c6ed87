-- What stands on one slip after its cancellations; no row for a slip without lines.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE List_All_KidneyCharges_TotalAmountPerChargeSlip
    @HospNum varchar(20), @IdNum varchar(20), @StationID varchar(20), @RefNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(SUM(BilledAmount), 2) AS Amount
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID)
    GROUP BY RefNum;
END;
GO
