-- The medicines issued during an admission and not cancelled, in the columns of the summary of medicines.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_ListOfDrugs @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.IdNum AS [Adm. #], CONVERT(varchar(10), s.TransDate, 101) AS [Date Ordered], i.ItemName AS [Drug Name],
        s.Dosage, d.Dosage AS Frequency, CONVERT(varchar(10), s.TransDate, 101) AS [Drug Date]
    FROM INVENTORY..tbInvStockCard AS s
    LEFT JOIN INVENTORY..tbInvMaster AS i ON i.ItemID = s.ItemID
    LEFT JOIN BUILD_FILE..tbCoDosage AS d ON d.DosageID = s.Dosage
    WHERE s.IdNum = @IdNum AND s.RevenueID = 'PH' AND s.Quantity > 0 AND ISNULL(s.IsReversed, 0) = 0
    ORDER BY s.SequenceNumber;
END;
GO
