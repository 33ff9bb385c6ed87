-- Posts a charge row of the unit from a nursing station: a negative amount reverses a charge of the same slip.
USE STATION;
GO

CREATE PROCEDURE spGlobal_SaveCharges
    @PatientType varchar(1), @IdNum varchar(20), @HospNum varchar(20), @RefNum varchar(20), @RevenueID varchar(20),
    @ItemID varchar(20), @Quantity float, @Amount money, @Unused varchar(20), @UserID varchar(20), @RoomID varchar(20),
    @ChargeType varchar(1), @Remarks varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Description varchar(max) = (
        SELECT MAX(c.Description) FROM HEMODIALYSIS..tbKidneyCharges AS c
        WHERE c.IdNum = @IdNum AND c.RefNum = @RefNum AND c.ItemID = @ItemID AND c.RevenueID = @RevenueID
    );
    EXEC HEMODIALYSIS..Client_RecordCharge
        @HospNum, @IdNum, @RefNum, '', @RevenueID, @ItemID, @Description, @Quantity, @Amount, @ChargeType,
        @PatientType, @RoomID, '', '', '', @UserID, '', 0;
END;
GO
