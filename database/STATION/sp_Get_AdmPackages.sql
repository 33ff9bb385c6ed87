-- A department's admission packages, each with the total of all its items.
USE STATION;
GO

CREATE PROCEDURE sp_Get_AdmPackages @DepartmentNo int AS
BEGIN
    SET NOCOUNT ON;
    SELECT p.PackageID AS Code, p.PackageName AS Description,
        (SELECT ISNULL(SUM(i.Amount), 0) FROM STATION..tbAdmPackageItem AS i WHERE i.PackageID = p.PackageID)
            AS [Gross Total]
    FROM STATION..tbAdmPackage AS p
    WHERE p.DepartmentNo = @DepartmentNo
    ORDER BY p.PackageID;
END;
GO
