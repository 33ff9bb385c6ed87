-- Adds one line to the unit's shared print table.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SaveChargePrint
    @ItemID varchar(20), @Amount money, @Quantity float, @RevenueID varchar(20), @Description varchar(max),
    @LocationID varchar(20), @PackageID varchar(20), @UnitPrice varchar(50)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbKidneyChargePrint (
        ItemID, Amount, Quantity, RevenueID, Description, LocationID, PackageID, UnitPrice
    )
    VALUES (@ItemID, @Amount, @Quantity, @RevenueID, @Description, @LocationID, @PackageID, @UnitPrice);
END;
GO
