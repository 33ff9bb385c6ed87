-- Cancels a posted line by adding its negative to the same slip. Amount and quantity arrive positive.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_UpdateCharging
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @TransDate datetime, @RevenueID varchar(20), @UserID varchar(20), @PatientType varchar(1), @ChargeType varchar(1),
    @RoomID varchar(20), @RefNum varchar(20), @Unused varchar(max), @Reason varchar(max), @PackageID varchar(20) = ''
AS
BEGIN
    SET NOCOUNT ON;
    -- One slip can hold a service both alone and inside a package, so the likeliest line is taken. Of two
    -- that look alike it is the billed one: the other goes with its package line.
    DECLARE @Cancelled int = (
        SELECT TOP 1 ChargeID FROM HEMODIALYSIS..tbKidneyCharges
        WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID AND Quantity > 0
        ORDER BY IsReversed, CASE WHEN PackageID = @PackageID THEN 0 ELSE 1 END, ABS(Amount - @Amount), IsCovered,
            ChargeID
    );
    INSERT INTO HEMODIALYSIS..tbKidneyCharges (
        HospNum, IdNum, RefNum, TransDate, StationID, RevenueID, ItemID, Description, Quantity, Amount, ChargeType,
        PatientType, RoomID, DoctorID, DoctorName, DoctorID2, UserID, Reason, PackageID, IsPackageLine, IsCovered
    )
    SELECT @HospNum, IdNum, RefNum, ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE()), StationID, RevenueID,
        ItemID, Description, -ABS(@Quantity), -ABS(@Amount), @ChargeType, @PatientType, @RoomID, DoctorID, DoctorName,
        DoctorID2, @UserID, @Reason, PackageID, IsPackageLine, IsCovered
    FROM HEMODIALYSIS..tbKidneyCharges
    WHERE ChargeID = @Cancelled;
    EXEC HEMODIALYSIS..Client_MarkChargeReversed @Cancelled;
END;
GO
