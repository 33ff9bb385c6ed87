-- Marks a charge request cancelled, so that it is neither listed nor loaded again.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_CancelRequest @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbKidneyRequest SET CancelDate = GETDATE()
    WHERE CAST(RequestNum AS varchar(20)) = @RequestNum AND CancelDate IS NULL;
END;
GO
