-- Records one reading of vital signs. The pulse rate comes before the respiratory rate.
USE STATION;
GO

CREATE PROCEDURE Nurse_UpdateVitalSigns
    @IdNum varchar(20), @TransDate datetime, @BloodPressure varchar(20), @Temperature varchar(20),
    @PulseRate varchar(20), @RespiratoryRate varchar(20), @UserID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO STATION..tbNurseVitalSigns (IdNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
        UserID)
    VALUES (@IdNum, @TransDate, @BloodPressure, @Temperature, @PulseRate, @RespiratoryRate, @UserID);
END;
GO
