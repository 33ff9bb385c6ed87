-- Sends a charged exam to an imaging section.
USE RADIOLOGY;
GO

CREATE PROCEDURE spRadio_SaveRequestOnly
    @SectionID varchar(20), @HospNum varchar(20), @IdNum varchar(20), @ItemID varchar(20), @DoctorID varchar(50),
    @Quantity float, @Amount money, @RoomID varchar(20), @RefNum varchar(20), @RevenueID varchar(20),
    @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO RADIOLOGY..tbRadioRequest (
        SectionID, HospNum, IdNum, ItemID, DoctorID, Quantity, Amount, RoomID, RefNum, RevenueID, UserID
    )
    VALUES (
        @SectionID, @HospNum, @IdNum, @ItemID, @DoctorID, @Quantity, @Amount, @RoomID, @RefNum, @RevenueID, @UserID
    );
END;
GO
