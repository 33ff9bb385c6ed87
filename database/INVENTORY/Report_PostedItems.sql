-- Every movement of the medicines ('PH') or supplies ('CS') of an admission, as the posted list shows them: issues,
-- adjustments, cancellations and returns, each with a positive quantity and amount, a return under its credit memo.
USE INVENTORY;
GO

CREATE PROCEDURE Report_PostedItems @IdNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' THEN s.CreditMemoNum ELSE s.RefNum END AS Reference,
        s.TransDate,
        CASE WHEN e.EmployeeID IS NULL THEN ISNULL(s.UserID, '') ELSE CONCAT(e.FirstName, ' ', e.LastName)
        END AS IssuedBy,
        m.ItemName,
        CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' THEN 'Returned' WHEN s.MovementCode = 'A' THEN 'ADJUSTED'
            WHEN s.Quantity < 0 THEN 'CANCELLED' ELSE 'ISSUED' END AS Kind,
        ABS(s.Quantity) AS Quantity, ABS(s.Amount) AS Amount
    FROM INVENTORY..tbInvStockCard AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = s.UserID
    WHERE s.IdNum = @IdNum AND s.RevenueID = @RevenueID
    ORDER BY s.TransDate, s.SequenceNumber;
END;
GO
