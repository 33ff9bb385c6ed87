-- Stamps the employee's open log-in row with the time of their latest action.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE SP_Hemo_UserLogin_Update @EmployeeID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbHemo_UserLogin SET LastActivityDate = GETDATE()
    WHERE EmployeeID = @EmployeeID AND LogOutDate IS NULL;
END;
GO
