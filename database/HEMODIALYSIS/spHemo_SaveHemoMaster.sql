-- Inserts or updates a registration; the person and the visit need not exist yet. A hemodialysis number that another
-- admission holds is an error. An expiration that is no date, such as the empty mask, is stored as null.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_SaveHemoMaster
    @HospNum varchar(20), @IdNum varchar(20), @HemoNum varchar(20), @HospPlan varchar(1), @AccountNum varchar(50),
    @PatientType varchar(1), @UserID varchar(20), @IsHemoRegister varchar(1), @DoctorID varchar(50),
    @Unused varchar(max), @PWDID varchar(max), @PWDIDExpiration varchar(50), @Claimant varchar(1),
    @MedicareID varchar(max), @MedType varchar(max), @MedTypeDesc varchar(max), @AdmDate datetime
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, IdNum)
    SELECT @HemoNum, @IdNum
    WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster WHERE HemoNum = @HemoNum AND IdNum = @IdNum);

    UPDATE HEMODIALYSIS..tbHemoMaster SET
        HospNum = @HospNum, HospPlan = @HospPlan, AccountNum = @AccountNum, PatientType = @PatientType,
        UserID = @UserID, isHemoRegister = @IsHemoRegister, DoctorID = @DoctorID, PWDID = @PWDID,
        PWDIDExpiration = CASE WHEN ISDATE(@PWDIDExpiration) = 1 THEN TRY_CAST(@PWDIDExpiration AS datetime) END,
        Claimant = @Claimant, MedicareID = @MedicareID, MedType = @MedType, MedTypeDesc = @MedTypeDesc,
        AdmDate = ISNULL(NULLIF(@AdmDate, CAST('' AS datetime)), GETDATE())
    WHERE HemoNum = @HemoNum;

    UPDATE PATIENT_DATA..tbPatient SET isHemodialysis = 1 WHERE IdNum = @IdNum;
    UPDATE PATIENT_DATA..tbOutPatient SET isHemodialysis = 1, HemoNum = @HemoNum WHERE IdNum = @IdNum;
END;
GO
