-- Validates a responsible user: a row means that the department admits them.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Check_User_Department_Access
    @UserCode varchar(max), @ScrambledCode varchar(max), @DeptCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT e.EmployeeID
    FROM PASSWORD..tbPasswordMaster AS e
    INNER JOIN PASSWORD..tbPasswordDepartment AS d ON d.EmployeeID = e.EmployeeID
    WHERE e.EmployeeID = @UserCode AND e.AccessCode = @ScrambledCode AND d.DepartmentCode = @DeptCode;
END;
GO
