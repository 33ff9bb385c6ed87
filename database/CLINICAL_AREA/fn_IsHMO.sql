-- 'Y' when the admission or visit is charged to an HMO, else 'N'.
USE CLINICAL_AREA;
GO

CREATE FUNCTION fn_IsHMO (@IdNum varchar(20)) RETURNS varchar(1) AS
BEGIN
    RETURN (
        SELECT CASE WHEN COUNT(*) > 0 THEN 'Y' ELSE 'N' END
        FROM BUILD_FILE..tbCoCompany AS hmo
        WHERE hmo.IsHMO = 1 AND hmo.AccountNum = COALESCE(
            (SELECT admission.AccountNum FROM PATIENT_DATA..tbPatient AS admission WHERE admission.IdNum = @IdNum),
            (SELECT visit.AccountNum FROM PATIENT_DATA..tbOutPatient AS visit WHERE visit.IdNum = @IdNum)
        )
    );
END;
GO
