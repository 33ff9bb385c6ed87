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
    -- One slip can hold a service charged alone, in a package loaded item by item and in a package charged as one
    -- line. The program names which of them the line is (Client_NameChargeReversal); a cancellation that names none
    -- is of a line of the list of charges, charged alone unless it names its package.
    DECLARE @Kind varchar(1) = (
        SELECT ISNULL(MAX(Kind), CASE WHEN ISNULL(@PackageID, '') = '' THEN 'A' ELSE 'L' END)
        FROM HEMODIALYSIS..tbKidneyChargeReversal
        WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID
    );
    DECLARE @LinePackageID varchar(20) = (
        SELECT CASE WHEN @Kind = 'A' THEN '' ELSE ISNULL(MAX(PackageID), ISNULL(@PackageID, '')) END
        FROM HEMODIALYSIS..tbKidneyChargeReversal
        WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID
    );
    DECLARE @IsCovered bit = (SELECT CASE WHEN @Kind = 'P' THEN 1 ELSE 0 END);
    -- The reversal undoes the oldest posting of its own units that is not yet reversed, and says of the service what
    -- that posting said.
    DECLARE @Posting int = (
        SELECT TOP 1 ChargeID FROM HEMODIALYSIS..tbKidneyCharges
        WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID AND Quantity > 0
            AND PackageID = @LinePackageID AND IsCovered = @IsCovered
        ORDER BY IsReversed, ChargeID
    );
    DECLARE @Cancelled int = (
        SELECT ChargeID FROM HEMODIALYSIS..tbKidneyCharges WHERE ChargeID = @Posting AND IsReversed = 0
    );
    INSERT INTO HEMODIALYSIS..tbKidneyCharges (
        HospNum, IdNum, RefNum, TransDate, StationID, RevenueID, ItemID, Description, Quantity, Amount, ChargeType,
        PatientType, RoomID, DoctorID, DoctorName, DoctorID2, UserID, Reason, PackageID, IsPackageLine, IsCovered
    )
    SELECT @HospNum, IdNum, RefNum, ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE()), StationID, RevenueID,
        ItemID, Description, -ABS(@Quantity), -ABS(@Amount), @ChargeType, @PatientType, @RoomID, DoctorID, DoctorName,
        DoctorID2, @UserID, @Reason, @LinePackageID, IsPackageLine, @IsCovered
    FROM HEMODIALYSIS..tbKidneyCharges
    WHERE ChargeID = @Posting;
    EXEC HEMODIALYSIS..Client_MarkChargeReversed @Cancelled;
    DELETE FROM HEMODIALYSIS..tbKidneyChargeReversal
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID;
END;
GO
