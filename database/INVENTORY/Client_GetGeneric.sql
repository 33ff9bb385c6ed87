-- A generic name by its code, for a pharmacy request that names no brand.
USE INVENTORY;
GO

CREATE PROCEDURE Client_GetGeneric @GenericID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT GenericID, ISNULL(GenericName, '') AS GenericName, ISNULL(ClassificationName, '') AS ClassificationName
    FROM INVENTORY..tbInvGeneric
    WHERE GenericID = @GenericID;
END;
GO
