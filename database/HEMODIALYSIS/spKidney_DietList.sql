-- Prepares the diet list: its rows are those of the report itself.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_DietList AS
BEGIN
    SET NOCOUNT ON;
    EXEC HEMODIALYSIS..Report_DietList;
END;
GO
