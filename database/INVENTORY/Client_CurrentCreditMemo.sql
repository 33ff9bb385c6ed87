-- The credit-memo number that the next return will use.
USE INVENTORY;
GO

CREATE PROCEDURE Client_CurrentCreditMemo AS
BEGIN
    SET NOCOUNT ON;
    SELECT CAST(ISNULL(MAX(LastNumber), 0) + 1 AS varchar(20)) AS CreditMemo FROM INVENTORY..tbClientCreditMemo;
END;
GO
