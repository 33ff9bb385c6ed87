-- Removes the print lines of a user's credit memo before they are written afresh.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_EraseCM @strID varchar(10), @strIdNum varchar(10), @strRefNum varchar(10) AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM INVENTORY..tbInvCreditMemoPrint WHERE UserID = @strID AND IdNum = @strIdNum AND RefNum = @strRefNum;
END;
GO
