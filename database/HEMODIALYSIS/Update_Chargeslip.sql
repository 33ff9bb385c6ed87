-- Sets the slip counter so that the next slip gets the number after @LastUsed. Every row is set, since a save draws
-- from the first row whoever's it is.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Update_Chargeslip @EmployeeID varchar(20), @LastUsed int AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbKidneyChargeSlip (EmployeeID, Labnum)
    SELECT @EmployeeID, 1 WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbKidneyChargeSlip);
    UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET ChargeSlip = @LastUsed + 1;
END;
GO
