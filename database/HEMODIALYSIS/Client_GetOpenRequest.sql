-- A charge request that is still to be cancelled: one row while it is on file and not cancelled, none after. The row
-- stays locked to the end of the caller's transaction, so that a second workstation asks only once this one is done.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Client_GetOpenRequest @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RequestNum FROM HEMODIALYSIS..tbKidneyRequest WITH (UPDLOCK, HOLDLOCK)
    WHERE CAST(RequestNum AS varchar(20)) = @RequestNum AND CancelDate IS NULL;
END;
GO
