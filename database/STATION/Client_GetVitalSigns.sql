-- The vital signs taken during an admission or visit, in the order they were taken.
USE STATION;
GO

CREATE PROCEDURE Client_GetVitalSigns @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT v.TransDate AS [DATE / TIME], v.BloodPressure AS [BLOOD PRESSURE], v.Temperature,
        v.RespiratoryRate AS [RESPIRATORY RATE], v.PulseRate AS [PULSE RATE], v.UserID AS Encoder
    FROM STATION..tbNurseVitalSigns AS v
    WHERE v.IdNum = @IdNum
    ORDER BY v.TransDate, v.VitalSignID;
END;
GO
