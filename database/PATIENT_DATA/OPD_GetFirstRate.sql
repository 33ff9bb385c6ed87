-- The out-patient price of a service: RateG from rate table '2', else RateA.
USE PATIENT_DATA;
GO

CREATE PROCEDURE OPD_GetFirstRate @RevenueID varchar(20), @ItemID varchar(20), @RateTable varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(CASE WHEN @RateTable = '2' THEN RateG ELSE RateA END, 0) AS NewRate
    FROM BUILD_FILE..tbCoOtherRevenue
    WHERE OtherSectionID = @RevenueID AND OtherRevenueID = @ItemID;
END;
GO
