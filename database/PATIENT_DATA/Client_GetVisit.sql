-- One out-patient visit of a person, with its doctor.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetVisit @IdNum varchar(max), @HospNum varchar(max) AS
BEGIN
    SET NOCOUNT ON;
    SELECT o.IdNum, o.HospNum, o.AdmDate, o.DcrDate, o.BillingDate,
        d.FirstName AS DoctorFirstName, d.LastName AS DoctorLastName
    FROM PATIENT_DATA..tbOutPatient AS o
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = o.DoctorID1
    WHERE o.IdNum = @IdNum AND o.HospNum = @HospNum;
END;
GO
