-- Names the kind of units that the cancellation of a line takes back, for the unit's cancelling procedure that the
-- program calls next in the same transaction (spKidney_UpdateCharging, spHemo_UpdateCharging): 'A' those charged
-- alone, 'L' those of the package loaded item by item that @PackageID names, 'P' those that its package line pays
-- for. The program knows it from the line; the procedure takes it from here and guesses nothing.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_NameChargeReversal
    @IdNum varchar(20), @RefNum varchar(20), @RevenueID varchar(20), @ItemID varchar(20), @Kind varchar(1),
    @PackageID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM HEMODIALYSIS..tbKidneyChargeReversal
    WHERE IdNum = @IdNum AND RefNum = @RefNum AND RevenueID = @RevenueID AND ItemID = @ItemID;
    INSERT INTO HEMODIALYSIS..tbKidneyChargeReversal (IdNum, RefNum, RevenueID, ItemID, Kind, PackageID)
    VALUES (@IdNum, @RefNum, @RevenueID, @ItemID, @Kind,
        CASE WHEN @Kind = 'A' THEN '' ELSE ISNULL(@PackageID, '') END);
END;
GO
