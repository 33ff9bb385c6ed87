-- How many notices await clearance.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spkidney_LoadDischargeNoticeCount AS
BEGIN
    SET NOCOUNT ON;
    SELECT COUNT(*) AS recCount FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE ClearDate IS NULL;
END;
GO
