-- One charge request that may still be cancelled.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_LoadRequest @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT PatientType, IdNum, HospNum, RefNum, RevenueID, ItemID, Exam, Amount
    FROM HEMODIALYSIS..tbKidneyRequest
    WHERE CAST(RequestNum AS varchar(20)) = @RequestNum AND CancelDate IS NULL;
END;
GO
