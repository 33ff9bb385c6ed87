-- Marks a charge request cancelled, so that it is neither listed nor loaded again. The row tells whether this call
-- cancelled it: a request that another workstation cancelled first is left as it is.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_CancelRequest @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Open int = (
        SELECT COUNT(*) FROM HEMODIALYSIS..tbKidneyRequest WITH (UPDLOCK, HOLDLOCK)
        WHERE CAST(RequestNum AS varchar(20)) = @RequestNum AND CancelDate IS NULL
    );
    UPDATE HEMODIALYSIS..tbKidneyRequest SET CancelDate = GETDATE()
    WHERE CAST(RequestNum AS varchar(20)) = @RequestNum AND CancelDate IS NULL;
    SELECT CASE WHEN @Open > 0 THEN 1 ELSE 0 END AS IsCancelled;
END;
GO
