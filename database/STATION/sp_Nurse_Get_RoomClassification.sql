-- The class of a room.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Get_RoomClassification @RoomID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RoomClassID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID;
END;
GO
