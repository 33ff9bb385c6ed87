-- An admission's saved summary of medicines, in the columns of the list of drugs given and in its row order.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_LoadupdatedSummary @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.IdNum AS [Adm. #], s.DateOrdered AS [Date Ordered], s.DrugName AS [Drug Name], s.Dosage, s.Frequency,
        s.DrugDate AS [Drug Date]
    FROM HEMODIALYSIS..tbHemoSummaryMeds AS s
    WHERE s.IdNum = @IdNum
    ORDER BY s.SummaryID;
END;
GO
