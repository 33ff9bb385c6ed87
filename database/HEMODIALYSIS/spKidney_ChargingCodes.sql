-- The departments that the unit can charge.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_ChargingCodes AS
BEGIN
    SET NOCOUNT ON;
    SELECT RevenueID AS Code, Revenue AS Description FROM BUILD_FILE..tbCoRevenueCode ORDER BY RevenueID;
END;
GO
