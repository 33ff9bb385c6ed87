-- Saves the admission's one discharge notice. An empty date is stored as null.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SendDcrNotice
    @IdNum varchar(20), @PatientName varchar(max), @UserID varchar(20), @NoticeDate datetime, @OrderedDate datetime,
    @BillUpTo datetime, @OperationDate datetime, @FinalDiagnosis varchar(max), @Procedures varchar(max),
    @MedicalFees varchar(max), @Remarks varchar(max), @Status varchar(1)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @NoDate datetime = CAST('' AS datetime);
    INSERT INTO HEMODIALYSIS..tbKidneyDischargeNotice (IdNum)
    SELECT @IdNum WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE IdNum = @IdNum);
    UPDATE HEMODIALYSIS..tbKidneyDischargeNotice SET
        PatientName = @PatientName, NurseID = @UserID, NoticeDate = NULLIF(@NoticeDate, @NoDate),
        OrderedDate = NULLIF(@OrderedDate, @NoDate), BillUpTo = NULLIF(@BillUpTo, @NoDate),
        OperationDate = NULLIF(@OperationDate, @NoDate), FinalDiagnosis = @FinalDiagnosis, Procedures = @Procedures,
        MedicalFees = @MedicalFees, Remarks = @Remarks, Recordstatus = @Status
    WHERE IdNum = @IdNum;
END;
GO
