-- Saves one employee's rights.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Hemo_SaveUserSetting
    @EmpID varchar(20), @Register bit, @CashAssessment bit, @NurseActivity bit, @PostCharge bit, @CSRRequest bit,
    @PHRequest bit, @Maintenance bit, @Reports bit, @ReceivableEntry bit, @RevokeRegister bit, @PatientLedger bit,
    @CancelCharges bit, @EditRegister bit, @ReturnMedicineSupplies bit
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemoUserSetting (EmpID)
    SELECT @EmpID WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = @EmpID);
    UPDATE HEMODIALYSIS..tbHemoUserSetting SET
        isRegister = @Register, isCashAssessment = @CashAssessment, isNurseActivity = @NurseActivity,
        isPostCharge = @PostCharge, isCSRReqeust = @CSRRequest, isPHRequest = @PHRequest, isMaintenance = @Maintenance,
        isReports = @Reports, isReceivableEntry = @ReceivableEntry, isRevokeRegister = @RevokeRegister,
        isPatientLedger = @PatientLedger, isCancelCharges = @CancelCharges, isEditRegister = @EditRegister,
        isAllowReturnPostMedicineSupplies = @ReturnMedicineSupplies
    WHERE EmpID = @EmpID;
END;
GO
