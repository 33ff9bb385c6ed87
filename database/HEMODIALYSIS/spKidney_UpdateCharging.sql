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
    -- One slip can hold a service both alone and inside a package: the line cancelled is the one of its package, and
    -- of two there the billed one, since the other goes with its package line. Its reversal takes the same kind of
    -- units, by its package and its cover.
    DECLARE @Cancelled int = (
        SELECT TOP 1 ChargeID FROM HEMODIALYSIS..tbKidneyCharges
        WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID AND Quantity > 0
        ORDER BY IsReversed, CASE WHEN PackageID = @PackageID THEN 0 ELSE 1 END, IsCovered, ABS(Amount - @Amount),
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
