-- Sends a charged exam to the laboratory.
USE STATION;
GO

CREATE PROCEDURE Nurse_SaveLabMaster
    @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @Amount money, @Quantity float,
    @RevenueID varchar(20), @UserID varchar(20), @RoomID varchar(20), @DoctorID varchar(50), @DoctorName varchar(max),
    @RefNum varchar(20), @LocationID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO LABORATORY..tbLabMaster (
        HospNum, IdNum, ItemID, Amount, Quantity, RevenueID, UserID, RoomID, DoctorID, DoctorName, RefNum, LocationID
    )
    VALUES (
        @HospNum, @IdNum, @ItemID, @Amount, @Quantity, @RevenueID, @UserID, @RoomID, @DoctorID, @DoctorName, @RefNum,
        @LocationID
    );
END;
GO
