-- The admission's discharge notice, as the processing sheet shows it.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_CheckDcrNotice @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT BillUpTo, OperationDate, OrderedDate, MedicalFees, Remarks, FinalDiagnosis, Procedures, Recordstatus
    FROM HEMODIALYSIS..tbKidneyDischargeNotice
    WHERE IdNum = @IdNum;
END;
GO
