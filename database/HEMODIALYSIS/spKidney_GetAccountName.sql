-- The account an admission or visit is charged to: a company or HMO, or else the person's own.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_GetAccountName @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.AccountNum,
        ISNULL(c.Company, (SELECT p.PatientName FROM PATIENT_DATA..vwPersons AS p WHERE p.HospNum = v.HospNum))
            AS AccountName
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = v.AccountNum
    WHERE v.IdNum = @IdNum;
END;
GO
