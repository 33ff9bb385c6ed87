-- Every column of a hemodialysis sheet (version 1), with its patient, its machine and whoever saved it last.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_DialysisLoad @IdNum varchar(20), @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.*, m.PatientName, m.Age, m.Sex, machine.Description AS MachineName,
        LTRIM(CONCAT(e.FirstName, ' ', e.LastName)) AS SavedBy
    FROM HEMODIALYSIS..tbHemodialysisResultEntry AS r
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = r.HospNum
    LEFT JOIN HEMODIALYSIS..tbHemoMachine AS machine ON machine.Code = r.MachineNumber
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = r.UserId
    WHERE r.IdNum = @IdNum AND r.RequestNum = @RequestNum AND r.SheetVersion = 1;
END;
GO
