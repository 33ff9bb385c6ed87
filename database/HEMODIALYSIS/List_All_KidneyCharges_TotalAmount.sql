-- What an admission is charged in all; always one row. An empty station means every station.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE List_All_KidneyCharges_TotalAmount @HospNum varchar(20), @IdNum varchar(20), @StationID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ROUND(ISNULL(SUM(BilledAmount), 0), 2) AS Amount
    FROM BILLING..vwPatientCharges
    WHERE IdNum = @IdNum AND HospNum = @HospNum AND (@StationID = '' OR StationID = @StationID);
END;
GO
