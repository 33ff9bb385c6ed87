-- The persons on file with this last name, first name and age. Apostrophes are not compared.
USE PATIENT_DATA;
GO

CREATE PROCEDURE sp_AOPD_SearchSimilarRecords @LastName varchar(200), @FirstName varchar(200), @Age int AS
BEGIN
    SET NOCOUNT ON;
    SELECT HospNum, LastName, FirstName, MiddleName, Age
    FROM PATIENT_DATA..vwPersons
    WHERE LastName LIKE CONCAT(LEFT(@LastName, 1), '%')
        AND REPLACE(LastName, '''', '') = REPLACE(@LastName, '''', '')
        AND REPLACE(FirstName, '''', '') = REPLACE(@FirstName, '''', '')
        AND ISNULL(Age, 0) = @Age;
END;
GO
