-- Adds one line to an admission's summary of medicines.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SaveSummaryMeds
    @IdNum varchar(20), @DateOrdered varchar(max), @DrugName varchar(max), @Dosage varchar(max),
    @Frequency varchar(max), @DrugDate varchar(max), @RowNum varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemoSummaryMeds (IdNum, DateOrdered, DrugName, Dosage, Frequency, DrugDate, RowNum)
    VALUES (@IdNum, @DateOrdered, @DrugName, @Dosage, @Frequency, @DrugDate, @RowNum);
END;
GO
