-- Keeps one laboratory order of a request save for the request form, under the user who saved it.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_SaveStatRequest
    @ExamID varchar(20), @SpecimenID varchar(20), @SectionID varchar(20), @UserID varchar(20), @Stat varchar(1),
    @DeptCode varchar(20), @TransDateTime datetime
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO STATION..tbNurse_StatRequest (ExamID, SpecimenID, SectionID, UserID, Stat, DeptCode, TransDateTime)
    VALUES (@ExamID, @SpecimenID, @SectionID, @UserID, @Stat, @DeptCode, @TransDateTime);
END;
GO
