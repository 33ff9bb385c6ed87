-- Every movement of the medicines ('PH') or supplies ('CS') of an admission: issues, adjustments, cancellations and
-- returns, each with a positive quantity and amount. A return is shown under its credit memo. The posted lists and
-- their printed reports read these rows.
USE INVENTORY;
GO

CREATE PROCEDURE Client_ListPostedItems @IdNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' THEN s.CreditMemoNum ELSE s.RefNum END AS [Ref. #],
        s.TransDate AS [Trans. Date],
        CASE WHEN e.EmployeeID IS NULL THEN ISNULL(s.UserID, '') ELSE CONCAT(e.FirstName, ' ', e.LastName)
        END AS [Issued by],
        m.ItemName AS [Item Name],
        CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' THEN 'Returned' WHEN s.MovementCode = 'A' THEN 'ADJUSTED'
            WHEN s.Quantity < 0 THEN 'CANCELLED' ELSE 'ISSUED' END AS [Transaction],
        ABS(s.Quantity) AS Quantity, ABS(s.Amount) AS Amount, ISNULL(s.UserID, '') AS Encoder, s.ItemID AS [Item Code],
        s.RefNum AS [Charge Slip], ISNULL(s.Dosage, '') AS Dosage, s.SequenceNumber,
        CONCAT(m.ItemName, ' - ', CASE WHEN ISNULL(s.Remarks, '') = '' THEN s.RefNum ELSE s.Remarks END) AS ToolTip
    FROM INVENTORY..tbInvStockCard AS s
    INNER JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = s.UserID
    WHERE s.IdNum = @IdNum AND s.RevenueID = @RevenueID
    ORDER BY s.TransDate, s.SequenceNumber;
END;
GO
