-- Records the cancellation of a cash transaction; the class is 'B' for an out-patient and 'I' for an in-patient.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SaveCashCancel @RefNum varchar(20), @Class varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE BILLING..tbCashCommunication SET CancelClass = @Class, CancelDate = GETDATE() WHERE RefNum = @RefNum;
END;
GO
