-- The one way into the unit's charge record, for the posting procedures. A treatment also enters the logbook, under a
-- request number of its own.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_RecordCharge
    @HospNum varchar(20), @IdNum varchar(20), @RefNum varchar(20), @TransDate datetime, @RevenueID varchar(20),
    @ItemID varchar(20), @Description varchar(max), @Quantity float, @Amount money, @ChargeType varchar(1),
    @PatientType varchar(1), @RoomID varchar(20), @DoctorID varchar(50), @DoctorName varchar(max),
    @DoctorID2 varchar(50), @UserID varchar(20), @PackageID varchar(20), @IsCovered bit
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Posted datetime = ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE());
    DECLARE @IsPackageLine bit = (SELECT COUNT(*) FROM HEMODIALYSIS..tbKidneySettings WHERE HemoPackageId = @RevenueID);
    DECLARE @TreatmentDepartment varchar(20) = (
        SELECT ISNULL(MIN(RevenueID), 'HD') FROM HEMODIALYSIS..tbKidneySettings
    );

    INSERT INTO HEMODIALYSIS..tbKidneyCharges (
        HospNum, IdNum, RefNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, ChargeType, PatientType,
        RoomID, DoctorID, DoctorName, DoctorID2, UserID, PackageID, IsPackageLine, IsCovered
    )
    VALUES (
        @HospNum, @IdNum, @RefNum, @Posted, @RevenueID, @ItemID, @Description, @Quantity, @Amount, @ChargeType,
        @PatientType, @RoomID, @DoctorID, @DoctorName, @DoctorID2, @UserID, ISNULL(@PackageID, ''), @IsPackageLine,
        @IsCovered
    );

    INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (
        HospNum, IdNum, RefNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, PatientType, RoomID,
        DoctorID, DoctorName, UserID, IsTreatment, Recordstatus
    )
    SELECT @HospNum, @IdNum, @RefNum, @Posted, @RevenueID, @ItemID, @Description, @Quantity, @Amount, @PatientType,
        @RoomID, @DoctorID, @DoctorName, @UserID, 1, 'X'
    WHERE @RevenueID = @TreatmentDepartment AND @IsPackageLine = 0 AND @Quantity > 0;

    -- LEN keeps the search off the index of request numbers, where every stock line ever posted lies under ''.
    UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RequestNum = CONCAT('HD', LogID)
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND IsTreatment = 1 AND LEN(RequestNum) = 0;
END;
GO
