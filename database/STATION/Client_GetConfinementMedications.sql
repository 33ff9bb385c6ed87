-- The medicines of one admission or visit: those issued by the pharmacy, then those ordered on the ward sheet.
USE STATION;
GO

CREATE PROCEDURE Client_GetConfinementMedications @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CONVERT(varchar(10), s.TransDate, 101) AS TransDate, i.ItemName AS [Drug Name], s.Dosage,
        s.Quantity, s.TransDate AS GivenAt, 0 AS SheetOrder
    FROM INVENTORY..tbInvStockCard AS s
    LEFT JOIN INVENTORY..tbInvMaster AS i ON i.ItemID = s.ItemID
    WHERE s.IdNum = @IdNum AND s.RevenueID = 'PH' AND s.Quantity > 0 AND ISNULL(s.IsReversed, 0) = 0
    UNION ALL
    SELECT CONVERT(varchar(10), m.TransDate, 101) AS TransDate, m.DrugName AS [Drug Name], m.Dosage,
        m.Quantity, m.TransDate AS GivenAt, m.MedicationID AS SheetOrder
    FROM STATION..tbNurseMedication AS m
    WHERE m.IdNum = @IdNum
    ORDER BY GivenAt, SheetOrder;
END;
GO
