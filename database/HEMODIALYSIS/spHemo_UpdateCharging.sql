-- Cancels a late charge by adding its negative to the same slip. Amount and quantity arrive positive.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_UpdateCharging
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @TransDate datetime, @RevenueID varchar(20), @UserID varchar(20), @PatientType varchar(1), @ChargeType varchar(1),
    @RoomID varchar(20), @RefNum varchar(20), @Unused varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    EXEC HEMODIALYSIS..spKidney_UpdateCharging
        @HospNum, @IdNum, @ItemID, @Amount, @Quantity, @TransDate, @RevenueID, @UserID, @PatientType, @ChargeType,
        @RoomID, @RefNum, @Unused, '';
END;
GO
