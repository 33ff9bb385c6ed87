-- Opens the log-in row of a run, under the next free number when the one offered is empty or taken.
-- The employee's earlier rows are closed, so that remarks are read from and written to one and the same row.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE SP_Hemo_UserLogin
    @LogSequence int, @EmployeeID varchar(20), @Remarks varchar(max), @Unused1 varchar(max), @Unused2 varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Next int = (
        SELECT ISNULL(MAX(LogSequence), 0) + 1 FROM HEMODIALYSIS..tbHemo_UserLogin WITH (UPDLOCK, HOLDLOCK)
    );
    UPDATE HEMODIALYSIS..tbHemo_UserLogin SET LogOutDate = ISNULL(LastActivityDate, LogInDate)
    WHERE EmployeeID = @EmployeeID AND LogOutDate IS NULL;
    INSERT INTO HEMODIALYSIS..tbHemo_UserLogin (LogSequence, EmployeeID, Remarks)
    VALUES (CASE WHEN @LogSequence > @Next THEN @LogSequence ELSE @Next END, @EmployeeID, @Remarks);
END;
GO
