-- Returns a row when the drug is on the national formulary.
USE STATION;
GO

CREATE PROCEDURE CheckIfPNF @ItemID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ItemID FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID AND IsPNF = 1;
END;
GO
