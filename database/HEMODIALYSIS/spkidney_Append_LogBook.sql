-- Logs a stock line of a slip. No sheet is due for a stock line, so its status is null. The stock-card row of the line
-- is written whole before, with its department and doctor.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spkidney_Append_LogBook
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @TransDate datetime, @RevenueID varchar(20), @RecordStatus varchar(1), @UserID varchar(20),
    @Description varchar(max), @PatientType varchar(1), @ChargeType varchar(1), @RoomID varchar(20),
    @DeptLabel varchar(20), @DoctorID varchar(50), @RefNum varchar(20), @Unused varchar(max), @RequestNum varchar(20),
    @DoctorName varchar(max), @PackageID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (
        HospNum, IdNum, RefNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, PatientType, RoomID,
        DoctorID, DoctorName, UserID, IsTreatment
    )
    VALUES (
        @HospNum, @IdNum, @RefNum, ISNULL(NULLIF(@TransDate, CAST('' AS datetime)), GETDATE()), @RevenueID, @ItemID,
        @Description, @Quantity, @Amount, @PatientType, @RoomID, @DoctorID, @DoctorName, @UserID, 0
    );
END;
GO
