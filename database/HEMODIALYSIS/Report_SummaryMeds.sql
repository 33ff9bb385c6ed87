-- The lines of an admission's saved summary of medicines, in their order.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_SummaryMeds @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.RowNum, s.DateOrdered, s.DrugName, s.Dosage, s.Frequency, s.DrugDate
    FROM HEMODIALYSIS..tbHemoSummaryMeds AS s
    WHERE s.IdNum = @IdNum
    ORDER BY s.SummaryID;
END;
GO
