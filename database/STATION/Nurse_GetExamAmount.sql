-- The price of an exam for a room class, from the department's rate of that letter. No row: no price.
USE STATION;
GO

CREATE PROCEDURE Nurse_GetExamAmount @RevenueID varchar(20), @RoomClassID varchar(10), @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CASE UPPER(@RoomClassID)
            WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
            WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH END AS Amount
    FROM BUILD_FILE..tbCoOtherRevenue
    WHERE OtherSectionID = @RevenueID AND OtherRevenueID = @ItemID
        AND UPPER(@RoomClassID) IN ('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H');
END;
GO
