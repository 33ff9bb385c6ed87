-- Returns a row when a discharge order was sent for the admission.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SearchNurseDischargeOrder @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT IdNum, OrderedDate FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE IdNum = @IdNum;
END;
GO
