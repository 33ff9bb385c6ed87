-- Validates the user of a return: a row means that the station admits them.
USE STATION;
GO

CREATE PROCEDURE sp_Check_User_Department_Access
    @UserCode varchar(max), @ScrambledCode varchar(max), @StationID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT e.EmployeeID
    FROM PASSWORD..tbPasswordMaster AS e
    INNER JOIN PASSWORD..tbPasswordDepartment AS d ON d.EmployeeID = e.EmployeeID
    WHERE e.EmployeeID = @UserCode AND e.AccessCode = @ScrambledCode AND d.DepartmentCode = @StationID;
END;
GO
