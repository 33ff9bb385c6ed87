-- Prepares the list of a department's discharges of a day: its rows are those of the report itself.
USE STATION;
GO

CREATE PROCEDURE Nurse_dischargeList @DeptCode varchar(20), @DischargeDate varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    EXEC STATION..Report_NurseDischarges;
END;
GO
