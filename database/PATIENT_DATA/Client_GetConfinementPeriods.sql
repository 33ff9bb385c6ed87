-- Every admission and out-patient visit of a person, the latest first.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetConfinementPeriods @HospNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.IdNum AS [Admision No.], v.AdmDate AS [Admision Date/Time], v.DcrDate AS [Discharged Date/Time],
        v.RoomID AS Room
    FROM PATIENT_DATA..vwVisits AS v
    WHERE v.HospNum = @HospNum AND v.Recordstatus <> 'R'
    ORDER BY v.AdmDate DESC, v.IdNum;
END;
GO
