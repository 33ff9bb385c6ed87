-- Out-patient visits by the start of the last name or by the exact admission number; an empty criterion lists all.
USE BILLING;
GO

CREATE PROCEDURE spGlobal_RegisteredOPD @CurrentOnly bit, @ByIdNum bit, @Criterion varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT o.IdNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum, c.Company, o.DcrDate,
        o.BillingDate, m.CivilStatusID AS CivilStatus, m.Sex, m.BirthDate, m.Age, m.HouseStreet, m.Barangay, a.Town,
        a.Province
    FROM PATIENT_DATA..tbOutPatient AS o
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = o.HospNum
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = o.AccountNum
    LEFT JOIN BUILD_FILE..tbCoAddress AS a ON a.ZipCode = m.ZipCode
    WHERE o.IdNum IN (
        SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE @Criterion = ''
        UNION ALL
        SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE @ByIdNum = 1 AND IdNum = @Criterion
        UNION ALL
        SELECT IdNum FROM PATIENT_DATA..tbOutPatient
        WHERE @ByIdNum = 0 AND @Criterion <> ''
            AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE CONCAT(@Criterion, '%'))
    )
        AND o.OPDStatus <> 'R' AND (@CurrentOnly = 0 OR o.DcrDate IS NULL)
    ORDER BY m.LastName, m.FirstName, o.AdmDate DESC;
END;
GO
