-- Records a change of an admission's diet and makes it the current one, leaving billing's clearances as they are.
USE STATION;
GO

CREATE PROCEDURE Nurse_AppendDiet
    @IdNum varchar(20), @HospNum varchar(20), @DietID varchar(20), @TransDate datetime, @Remarks varchar(max),
    @UserName varchar(200), @ExtraMeal varchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO STATION..tbNurseDiet (IdNum, HospNum, DietID, TransDate, Remarks, UserName, ExtraMeal)
    VALUES (@IdNum, @HospNum, @DietID, @TransDate, @Remarks, @UserName, @ExtraMeal);
    UPDATE PATIENT_DATA..tbPatient2 SET DietID = @DietID WHERE IdNum = @IdNum;
    INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID)
    SELECT @IdNum, @DietID WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IdNum = @IdNum);
END;
GO
