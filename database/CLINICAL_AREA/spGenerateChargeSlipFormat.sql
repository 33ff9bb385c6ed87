-- The next slip number in the hospital's format, such as HDO000123. The caller advances the counter, which stays locked
-- until its transaction ends.
USE CLINICAL_AREA;
GO

CREATE PROCEDURE spGenerateChargeSlipFormat @DepartmentCode varchar(20), @PatientType varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CONCAT(
        DepartmentCode, @PatientType,
        RIGHT(CONCAT('00000', CASE WHEN @PatientType = 'I' THEN IPDSlip ELSE OPDSlip END), 6)
    ) AS ChargeSlip
    FROM CLINICAL_AREA..tbChargeSlipSetUp WITH (UPDLOCK, HOLDLOCK)
    WHERE DepartmentCode = @DepartmentCode;
END;
GO
