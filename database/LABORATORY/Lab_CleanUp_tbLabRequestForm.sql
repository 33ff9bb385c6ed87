-- Removes the request-form lines that a user wrote before, ahead of the next form.
USE LABORATORY;
GO

CREATE PROCEDURE Lab_CleanUp_tbLabRequestForm @UserID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = @UserID;
END;
GO
