-- Searches the patient master: by the hospital number alone when one is given, else by the start of the names and of
-- the birth date (yyyy.mm.dd), the sex and the ages. Ages of 0 mean any age.
-- Apostrophes cannot be typed into a name, so they are not compared: ONEILL finds O'NEILL.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_Adm_MasterPatientSearch
    @LastName varchar(200), @FirstName varchar(200), @MiddleName varchar(200), @Sex varchar(1), @HospNum varchar(max),
    @BirthDate varchar(max), @AgeFrom int, @AgeTo int
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Letters varchar(200) = REPLACE(@LastName, '''', '');
    SELECT m.LastName AS [Last Name], m.FirstName AS [First Name], m.MiddleName AS [Middle Name],
        m.HospNum AS [Hosp. No.], CONVERT(varchar(10), m.BirthDate, 101) AS [Birth Date], m.Age,
        m.CompleteAddress AS Address
    FROM PATIENT_DATA..vwPersons AS m
    WHERE m.HospNum IN (
        SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum = @HospNum
        UNION ALL
        -- The index is read under the first six letters, and under each shorter start that an apostrophe follows.
        SELECT HospNum
        FROM (
            SELECT LEFT(@Letters, 6) AS Beginning
            UNION ALL SELECT ''''
            UNION ALL SELECT CONCAT(LEFT(@Letters, 1), '''')
            UNION ALL SELECT CONCAT(LEFT(@Letters, 2), '''')
            UNION ALL SELECT CONCAT(LEFT(@Letters, 3), '''')
            UNION ALL SELECT CONCAT(LEFT(@Letters, 4), '''')
            UNION ALL SELECT CONCAT(LEFT(@Letters, 5), '''')
        ) AS spelling
        CROSS JOIN PATIENT_DATA..vwPersons
        WHERE @HospNum = '' AND @Letters <> '' AND LastName LIKE CONCAT(spelling.Beginning, '%')
            AND REPLACE(LastName, '''', '') LIKE CONCAT(@Letters, '%')
            AND REPLACE(ISNULL(FirstName, ''), '''', '') LIKE CONCAT(REPLACE(@FirstName, '''', ''), '%')
            AND REPLACE(ISNULL(MiddleName, ''), '''', '') LIKE CONCAT(REPLACE(@MiddleName, '''', ''), '%')
            AND (@Sex = '' OR Sex = @Sex)
            AND (@BirthDate = '' OR CONVERT(varchar(10), BirthDate, 102) LIKE CONCAT(@BirthDate, '%'))
            AND (@AgeTo = 0 OR Age BETWEEN @AgeFrom AND @AgeTo)
    )
    ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum;
END;
GO
