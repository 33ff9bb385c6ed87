-- Replaces the remarks of the employee's open log-in row.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Hemo_UpdateLogRemarks @EmployeeID varchar(20), @Remarks varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbHemo_UserLogin SET Remarks = @Remarks
    WHERE LogSequence = (
        SELECT MAX(LogSequence) FROM HEMODIALYSIS..tbHemo_UserLogin
        WHERE EmployeeID = @EmployeeID AND LogOutDate IS NULL
    );
END;
GO
