-- Posts one service of a package, or reverses it when the quantity is negative. The package line pays for it.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_AppendChargingNew
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @TransDate datetime, @RevenueID varchar(20), @RecordStatus varchar(1), @UserID varchar(20),
    @Description varchar(max), @PatientType varchar(1), @ChargeType varchar(1), @RoomID varchar(20),
    @DeptLabel varchar(20), @DoctorID varchar(50), @RefNum varchar(20), @RequestNum varchar(20),
    @DoctorName varchar(max), @PackageID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Reversed int = (
        SELECT MIN(ChargeID) FROM HEMODIALYSIS..tbKidneyCharges
        WHERE @Quantity < 0 AND IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID
            AND PackageID = @PackageID AND IsCovered = 1 AND IsReversed = 0 AND Quantity > 0
    );
    EXEC HEMODIALYSIS..Client_RecordCharge
        @HospNum, @IdNum, @RefNum, @TransDate, @RevenueID, @ItemID, @Description, @Quantity, @Amount, @ChargeType,
        @PatientType, @RoomID, @DoctorID, @DoctorName, '', @UserID, @PackageID, 1;
    EXEC HEMODIALYSIS..Client_MarkChargeReversed @Reversed;
END;
GO
