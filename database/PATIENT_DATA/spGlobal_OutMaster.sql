-- The name of the patient of an out-patient visit or a cash slip, by the visit's admission number.
USE PATIENT_DATA;
GO

CREATE PROCEDURE spGlobal_OutMaster @PatientType varchar(1), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName
    FROM PATIENT_DATA..tbOutPatient AS v
    INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = v.HospNum
    WHERE v.IdNum = @IdNum;
END;
GO
