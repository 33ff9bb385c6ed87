-- Writes one audit-trail row.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE spSaveUserLogs @DepartmentID varchar(20), @UserID varchar(20), @Remarks varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO CLINICAL_AREA..tbUserLogs (DepartmentID, UserID, TransDate, Remarks)
    VALUES (@DepartmentID, @UserID, GETDATE(), @Remarks);
END;
GO
