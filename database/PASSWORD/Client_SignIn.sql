-- The employee with this user code and scrambled access code, if the department admits them.
USE PASSWORD;
GO

CREATE PROCEDURE Client_SignIn @UserCode varchar(max), @ScrambledCode varchar(max), @DeptCode varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT e.EmployeeID, LTRIM(RTRIM(CONCAT(e.FirstName, ' ', e.LastName))) AS EmployeeName
    FROM PASSWORD..tbPasswordMaster AS e
    INNER JOIN PASSWORD..tbPasswordDepartment AS d ON d.EmployeeID = e.EmployeeID
    WHERE e.EmployeeID = @UserCode AND e.AccessCode = @ScrambledCode AND d.DepartmentCode = @DeptCode;
END;
GO
