-- Gives out the next credit-memo number: the counter is advanced first and read second, so that its row stays locked
-- until the caller's transaction ends. A table without a row starts from 0.
USE INVENTORY;
GO

CREATE PROCEDURE Client_DrawCreditMemo AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO INVENTORY..tbClientCreditMemo (LastNumber) SELECT 0
    WHERE NOT EXISTS (SELECT * FROM INVENTORY..tbClientCreditMemo WITH (UPDLOCK, HOLDLOCK));
    UPDATE INVENTORY..tbClientCreditMemo SET LastNumber = ISNULL(LastNumber, 0) + 1;
    SELECT TOP 1 CAST(LastNumber AS varchar(20)) AS CreditMemo FROM INVENTORY..tbClientCreditMemo;
END;
GO
