-- A department's audit trail over whole days, oldest first; an empty user lists everyone's.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE LoadUserLogs @From datetime, @To datetime, @DepartmentID varchar(20), @UserID varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT TransDate, Remarks, UserID
    FROM CLINICAL_AREA..tbUserLogs
    WHERE TransDate >= CAST(@From AS date) AND TransDate < DATEADD(day, 1, CAST(@To AS date))
        AND DepartmentID = @DepartmentID AND (@UserID = '' OR UserID = @UserID)
    ORDER BY TransDate, LogID;
END;
GO
