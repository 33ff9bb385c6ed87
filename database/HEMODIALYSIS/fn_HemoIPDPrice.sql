-- 'Y' when drugs and supplies sell at the in-patient price: to in-patients and to HMO members.
USE HEMODIALYSIS;
GO

CREATE FUNCTION fn_HemoIPDPrice (@IdNum varchar(20)) RETURNS varchar(1) AS
BEGIN
    RETURN (
        SELECT CASE WHEN COUNT(*) > 0 THEN 'Y' ELSE CLINICAL_AREA.dbo.fn_IsHMO(@IdNum) END
        FROM PATIENT_DATA..tbPatient AS inpatient
        WHERE inpatient.IdNum = @IdNum
    );
END;
GO
