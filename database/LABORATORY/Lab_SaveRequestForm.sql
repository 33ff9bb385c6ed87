-- One line of a laboratory request form. The admission is that of the request it prints.
USE LABORATORY;
GO

CREATE PROCEDURE Lab_SaveRequestForm
    @RequestType varchar(10), @ExamID varchar(20), @SpecimenID varchar(20), @UserID varchar(20),
    @SectionID varchar(20), @RequestedBy varchar(20), @Priority varchar(10), @AccountNum varchar(50),
    @RequestNum varchar(20), @DoctorID varchar(50), @TransDateTime datetime, @EncodedBy varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO LABORATORY..tbLabRequestForm (
        RequestType, IdNum, ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority, AccountNum, RequestNum,
        DoctorID, TransDateTime, EncodedBy
    )
    VALUES (
        @RequestType,
        (SELECT MAX(c.IdNum) FROM STATION..tbNurseCommunicationFile AS c
         WHERE c.RequestNum = @RequestNum AND c.RevenueID = 'LB' AND c.ItemID = @ExamID),
        @ExamID, @SpecimenID, @UserID, @SectionID, @RequestedBy, @Priority, @AccountNum, @RequestNum, @DoctorID,
        @TransDateTime, @EncodedBy
    );
END;
GO
