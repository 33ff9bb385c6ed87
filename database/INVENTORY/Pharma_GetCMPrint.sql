-- The stock-card rows of a processed return, for its credit-memo slip: who dispensed it back and who asked for it.
USE INVENTORY;
GO

CREATE PROCEDURE Pharma_GetCMPrint @IdNum varchar(20), @RefNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.ItemID, s.Quantity, ABS(s.Amount) AS Amount, s.RefNum,
        CASE WHEN d.EmployeeID IS NULL THEN ISNULL(s.UserID, '') ELSE CONCAT(d.FirstName, ' ', d.LastName)
        END AS DispenserName,
        ISNULL((SELECT TOP 1 CASE WHEN e.EmployeeID IS NULL THEN r.UserID ELSE CONCAT(e.FirstName, ' ', e.LastName) END
                FROM INVENTORY..tbPharmaCommunication AS r
                LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = r.UserID
                WHERE r.IDNum = s.IdNum AND r.CreditMemo = s.CreditMemoNum), '') AS Encoder
    FROM INVENTORY..tbInvStockCard AS s
    LEFT JOIN PASSWORD..tbPasswordMaster AS d ON d.EmployeeID = s.UserID
    WHERE s.IdNum = @IdNum AND s.CreditMemoNum = @RefNum
    ORDER BY s.SequenceNumber;
END;
GO
