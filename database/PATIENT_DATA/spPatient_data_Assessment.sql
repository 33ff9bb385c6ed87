-- Saves one line of a cash assessment. The line's description is taken from the master that priced it: the doctor of
-- a professional fee, the exam, the service, the stock item, or the department of a plain charge.
USE PATIENT_DATA;
GO

CREATE PROCEDURE spPatient_data_Assessment
    @RefNum varchar(20), @PatientName varchar(200), @ItemID varchar(20), @RevenueID varchar(20), @Quantity float,
    @Amount money, @RequestDept varchar(20), @UserID varchar(20), @IdNum varchar(20), @HospNum varchar(20),
    @DoctorID varchar(50), @DoctorName varchar(200), @SpecimenID varchar(20), @PackageCode varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Description varchar(max) = COALESCE(
        (SELECT CONCAT('(PF) DR. ', d.LastName, ', ', d.FirstName) FROM BUILD_FILE..tbCoDoctor AS d
         WHERE @RevenueID = 'MD' AND d.DoctorID = @ItemID),
        (SELECT l.LabExam FROM BUILD_FILE..tbCoLabExam AS l WHERE @RevenueID = 'LB' AND l.LabExamID = @ItemID),
        (SELECT e.Exam FROM BUILD_FILE..tbCoExam AS e WHERE e.RevenueID = @RevenueID AND e.ExamID = @ItemID),
        (SELECT o.OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue AS o
         WHERE o.OtherSectionID = @RevenueID AND o.OtherRevenueID = @ItemID),
        (SELECT i.ItemName FROM INVENTORY..tbInvMaster AS i WHERE i.ItemID = @ItemID),
        (SELECT r.Revenue FROM BUILD_FILE..tbCoRevenueCode AS r WHERE r.RevenueID = @RevenueID AND @ItemID = ''),
        ''
    );
    INSERT INTO BILLING..tbCashAssessment (
        Refnum, PatientName, ItemID, RevenueID, Description, Quantity, Amount, RequestDept, UserID, IdNum, HospNum,
        DoctorID, DoctorName, SpecimenID, PackageCode, TransDate
    )
    VALUES (
        @RefNum, @PatientName, @ItemID, @RevenueID, @Description, @Quantity, @Amount, @RequestDept, @UserID, @IdNum,
        @HospNum, @DoctorID, @DoctorName, @SpecimenID, @PackageCode, GETDATE()
    );
END;
GO
