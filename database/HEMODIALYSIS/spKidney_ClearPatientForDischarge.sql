-- Clears a notice. The first clearance stands.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_ClearPatientForDischarge @IdNum varchar(20), @UserID varchar(20), @Remarks varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbKidneyDischargeNotice SET ClearedBy = @UserID, ClearDate = GETDATE(), ClearRemarks = @Remarks
    WHERE IdNum = @IdNum AND ClearDate IS NULL;
END;
GO
