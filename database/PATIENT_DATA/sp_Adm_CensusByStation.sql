-- Prepares the census of a department's patients on a day: its rows are those of the report itself.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_CensusByStation @CensusDate varchar(20), @DeptCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    EXEC REPORTS..Report_CensusByStation @CensusDate;
END;
GO
