-- Posts one slip line that is not stock-tracked. The logbook numbers its own requests, so @RequestNum is not used.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_Append_Charging
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @TransDate datetime, @RevenueID varchar(20), @RecordStatus varchar(1), @UserID varchar(20),
    @Description varchar(max), @PatientType varchar(1), @ChargeType varchar(1), @RoomID varchar(20),
    @DeptLabel varchar(20), @DoctorID varchar(50), @RefNum varchar(20), @Unused varchar(max), @RequestNum varchar(20),
    @DoctorName varchar(max), @PackageID varchar(20), @DoctorID2 varchar(50) = ''
AS
BEGIN
    SET NOCOUNT ON;
    EXEC HEMODIALYSIS..Client_RecordCharge
        @HospNum, @IdNum, @RefNum, @TransDate, @RevenueID, @ItemID, @Description, @Quantity, @Amount, @ChargeType,
        @PatientType, @RoomID, @DoctorID, @DoctorName, @DoctorID2, @UserID, @PackageID, 0;
END;
GO
