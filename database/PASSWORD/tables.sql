-- Employees and the departments that admit them.
USE PASSWORD;
GO

-- AccessCode is kept scrambled.
CREATE TABLE tbPasswordMaster (
    EmployeeID varchar(20) NOT NULL PRIMARY KEY,
    LastName varchar(100) NULL,
    FirstName varchar(100) NULL,
    MiddleName varchar(100) NULL,
    AccessCode varchar(200) NULL
);
GO

-- The employee register, with each one's home department.
CREATE TABLE tbPasswordMain (
    EmployeeID varchar(20) NOT NULL PRIMARY KEY,
    LastName varchar(100) NULL,
    FirstName varchar(100) NULL,
    OriginalDepartment varchar(20) NULL
);
GO

CREATE TABLE tbPasswordDepartment (
    EmployeeID varchar(20) NOT NULL,
    DepartmentCode varchar(20) NOT NULL,
    PRIMARY KEY (EmployeeID, DepartmentCode)
);
GO
