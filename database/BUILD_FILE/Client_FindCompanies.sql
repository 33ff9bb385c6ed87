-- Code search over company and HMO accounts: the start of the code or a part of the description. Those that begin with
-- the text come first.
USE BUILD_FILE;
GO

CREATE PROCEDURE Client_FindCompanies @Text varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT AccountNum AS Code, Company AS Description
    FROM BUILD_FILE..tbCoCompany
    WHERE AccountNum LIKE CONCAT(@Text, '%') OR Company LIKE CONCAT('%', @Text, '%')
    ORDER BY CASE WHEN AccountNum LIKE CONCAT(@Text, '%') OR Company LIKE CONCAT(@Text, '%') THEN 0 ELSE 1 END,
        Company;
END;
GO
