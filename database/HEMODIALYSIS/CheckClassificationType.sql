-- Returns a row when the drug is of a class that is checked against the formulary.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE CheckClassificationType @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ClassificationType FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID AND ClassificationType <> '';
END;
GO
