-- Out-patient visits, discharged ones too unless only current ones are asked for: by the exact admission number, or by
-- the start of the last name.
USE RADIOLOGY;
GO

CREATE PROCEDURE spGlobal_RegisteredOPD @CurrentOnly bit, @ByIdNum bit, @Criterion varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, o.IdNum, o.HospNum, o.AdmDate, o.DcrDate, o.AccountNum
    FROM PATIENT_DATA..tbOutPatient AS o
    INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = o.HospNum
    WHERE o.IdNum IN (
        SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE @ByIdNum = 1 AND IdNum = @Criterion
        UNION ALL
        SELECT v.IdNum
        FROM PATIENT_DATA..tbMaster AS p
        INNER JOIN PATIENT_DATA..tbOutPatient AS v ON v.HospNum = p.HospNum
        WHERE @ByIdNum = 0 AND @Criterion <> '' AND p.LastName LIKE CONCAT(@Criterion, '%')
    )
        AND o.OPDStatus <> 'R' AND (@CurrentOnly = 0 OR o.DcrDate IS NULL)
    ORDER BY m.LastName, m.FirstName, o.AdmDate DESC;
END;
GO
