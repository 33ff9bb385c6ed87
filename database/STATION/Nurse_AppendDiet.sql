-- Records a change of an admission's diet and makes it the current one.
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
    DELETE FROM PATIENT_DATA..tbpatient2 WHERE Idnum = @IdNum;
    INSERT INTO PATIENT_DATA..tbpatient2 (Idnum, DietID) VALUES (@IdNum, @DietID);
END;
GO
