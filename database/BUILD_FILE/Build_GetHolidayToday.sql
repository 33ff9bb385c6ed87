-- Returns a row when the server's today is a holiday.
USE BUILD_FILE;
GO

CREATE PROCEDURE Build_GetHolidayToday AS
BEGIN
    SET NOCOUNT ON;
    SELECT HolidayDate, Holiday
    FROM BUILD_FILE..tbCoHolidays
    WHERE MONTH(HolidayDate) = MONTH(GETDATE()) AND DAY(HolidayDate) = DAY(GETDATE())
        AND (isFixed = 1 OR YEAR(HolidayDate) = YEAR(GETDATE()));
END;
GO
