-- Returns a row when somebody on file has this last or middle name, which suggests that it is spelled right.
-- Apostrophes cannot be typed into a name, so they are not compared: ONEILL is spelled as O'NEILL is.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_ValidateLastName @Name varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Letters varchar(200) = REPLACE(@Name, '''', '');
    SELECT @Name AS LastName
    WHERE EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster WHERE LastName = @Name)
        OR EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster WHERE MiddleName = @Name)
        -- Each index is read under each start of the name that an apostrophe may follow.
        OR EXISTS (
            SELECT 1
            FROM (
                SELECT '''' AS Beginning
                UNION ALL SELECT CONCAT(LEFT(@Letters, 1), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 2), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 3), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 4), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 5), '''')
                UNION ALL SELECT LEFT(@Letters, 6)
            ) AS spelling
            CROSS JOIN PATIENT_DATA..tbMaster
            WHERE @Letters <> '' AND LastName LIKE CONCAT(spelling.Beginning, '%')
                AND REPLACE(LastName, '''', '') = @Letters
        )
        OR EXISTS (
            SELECT 1
            FROM (
                SELECT '''' AS Beginning
                UNION ALL SELECT CONCAT(LEFT(@Letters, 1), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 2), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 3), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 4), '''')
                UNION ALL SELECT CONCAT(LEFT(@Letters, 5), '''')
                UNION ALL SELECT LEFT(@Letters, 6)
            ) AS spelling
            CROSS JOIN PATIENT_DATA..tbMaster
            WHERE @Letters <> '' AND MiddleName LIKE CONCAT(spelling.Beginning, '%')
                AND REPLACE(MiddleName, '''', '') = @Letters
        );
END;
GO
