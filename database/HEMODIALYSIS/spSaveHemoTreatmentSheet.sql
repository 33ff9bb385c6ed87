-- Saves a treatment sheet (version 2). A new sheet has no request number and takes that of the logbook row which
-- @RefNum and @ItemID name; a second new sheet for the same row is an error. A stored sheet keeps those two values.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spSaveHemoTreatmentSheet
    @RequestNum varchar(20), @HospNum varchar(20), @IdNum varchar(20), @PatientType varchar(max), @Age varchar(max),
    @Sex varchar(max), @CivilStatus varchar(max), @RoomID varchar(max), @AdmDate varchar(max),
    @EmployeeCode varchar(20), @hepa_antiHCV varchar(max), @hepa_HbSag varchar(max), @hepa_AntiHBS varchar(max),
    @primedBy varchar(max), @initiatedBy varchar(max), @processedBy varchar(max), @terminatedBy varchar(max),
    @WT_Pre varchar(max), @DryWT_Pre varchar(max), @BP_Standing_Pre varchar(max), @BP_Sitting_Pre varchar(max),
    @PR_Standing_Pre varchar(max), @PR_Sitting_Pre varchar(max), @SPO2_Pre varchar(max), @Complaints varchar(max),
    @Pallor varchar(max), @Cyanosis varchar(max), @cardiac_pre varchar(max), @Respiratory_Pre varchar(max),
    @Mental_Pre varchar(max), @GCS_Pre varchar(max), @GI_Pre varchar(max), @Fluid_Pre varchar(max),
    @Access_Pre varchar(max), @Access2_Pre varchar(max), @WT_Post varchar(max), @BP_Standing_Post varchar(max),
    @BP_Sitting_Post varchar(max), @PR_Standing_Post varchar(max), @PR_Sitting_Post varchar(max),
    @SPO2_Post varchar(max), @Cardiac_Post varchar(max), @Respiratory_Post varchar(max), @Mental_Post varchar(max),
    @GCS_Post varchar(max), @Fluid_Post varchar(max), @Access_Post varchar(max), @UFG varchar(max),
    @DialysisNo varchar(max), @Duration varchar(max), @Machine varchar(max), @TimeOn varchar(max),
    @timeonmeridiam varchar(max), @TimeOff varchar(max), @timeoffmeridiam varchar(max), @machinetest varchar(max),
    @Conductivity varchar(max), @Temperature varchar(max), @ResidualTest varchar(max), @Bath varchar(max),
    @Incorporation varchar(max), @Dialyzer varchar(max), @NumOfReUse varchar(max), @Heparin varchar(max),
    @NurseNote varchar(max), @DoctorOrder varchar(max), @Time1 varchar(max), @BP1 varchar(max), @PR1 varchar(max),
    @Bfr1 varchar(max), @AP1 varchar(max), @VP1 varchar(max), @TMP1 varchar(max), @UFV1 varchar(max),
    @Time2 varchar(max), @BP2 varchar(max), @PR2 varchar(max), @Bfr2 varchar(max), @AP2 varchar(max),
    @VP2 varchar(max), @TMP2 varchar(max), @UFV2 varchar(max), @Time3 varchar(max), @BP3 varchar(max),
    @PR3 varchar(max), @Bfr3 varchar(max), @AP3 varchar(max), @VP3 varchar(max), @TMP3 varchar(max),
    @UFV3 varchar(max), @Time4 varchar(max), @BP4 varchar(max), @PR4 varchar(max), @Bfr4 varchar(max),
    @AP4 varchar(max), @VP4 varchar(max), @TMP4 varchar(max), @UFV4 varchar(max), @Time5 varchar(max),
    @BP5 varchar(max), @PR5 varchar(max), @Bfr5 varchar(max), @AP5 varchar(max), @VP5 varchar(max),
    @TMP5 varchar(max), @UFV5 varchar(max), @Time6 varchar(max), @BP6 varchar(max), @PR6 varchar(max),
    @Bfr6 varchar(max), @AP6 varchar(max), @VP6 varchar(max), @TMP6 varchar(max), @UFV6 varchar(max),
    @Time7 varchar(max), @BP7 varchar(max), @PR7 varchar(max), @Bfr7 varchar(max), @AP7 varchar(max),
    @VP7 varchar(max), @TMP7 varchar(max), @UFV7 varchar(max), @HGB varchar(max), @HCT varchar(max),
    @PaymentMode varchar(max), @treatmentCount varchar(max), @treatmentremarks varchar(max),
    @treatmentmode varchar(max), @RefNum varchar(20), @ItemID varchar(20)
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Request varchar(20) = COALESCE(
        NULLIF(@RequestNum, ''),
        (
            SELECT TOP 1 RequestNum FROM HEMODIALYSIS..tbHemodialysisLogbook
            WHERE RefNum = @RefNum AND ItemID = @ItemID AND IsTreatment = 1 AND RequestNum <> ''
            ORDER BY CASE WHEN IdNum = @IdNum THEN 0 ELSE 1 END, CASE WHEN ExamStatus = 'C' THEN 1 ELSE 0 END, LogID
        ),
        (SELECT CONCAT('TS', ISNULL(MAX(SheetID), 0) + 1) FROM HEMODIALYSIS..tbHemoTreatmentSheet)
    );
    INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (RequestNum, RefNum, ItemID)
    SELECT @Request, @RefNum, @ItemID
    WHERE @RequestNum = ''
        OR NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoTreatmentSheet WHERE RequestNum = @Request);

    -- The inquiry finds its patients by the result row, which must follow a sheet whose numbers are corrected.
    UPDATE HEMODIALYSIS..tbHemodialysisResultEntry SET HospNum = @HospNum, IdNum = @IdNum
    WHERE RequestNum = @Request AND SheetVersion = 2
        AND IdNum = (SELECT IdNum FROM HEMODIALYSIS..tbHemoTreatmentSheet WHERE RequestNum = @Request);
    EXEC HEMODIALYSIS..Client_OpenResultEntry @HospNum, @IdNum, @Request;

    UPDATE HEMODIALYSIS..tbHemoTreatmentSheet SET
        SavedDate = GETDATE(),
        HospNum = @HospNum, IdNum = @IdNum, PatientType = @PatientType, Age = @Age, Sex = @Sex,
        CivilStatus = @CivilStatus, RoomID = @RoomID, AdmDate = @AdmDate, EmployeeCode = @EmployeeCode,
        hepa_antiHCV = @hepa_antiHCV, hepa_HbSag = @hepa_HbSag, hepa_AntiHBS = @hepa_AntiHBS, primedBy = @primedBy,
        initiatedBy = @initiatedBy, processedBy = @processedBy, terminatedBy = @terminatedBy, WT_Pre = @WT_Pre,
        DryWT_Pre = @DryWT_Pre, BP_Standing_Pre = @BP_Standing_Pre, BP_Sitting_Pre = @BP_Sitting_Pre,
        PR_Standing_Pre = @PR_Standing_Pre, PR_Sitting_Pre = @PR_Sitting_Pre, SPO2_Pre = @SPO2_Pre,
        Complaints = @Complaints, Pallor = @Pallor, Cyanosis = @Cyanosis, cardiac_pre = @cardiac_pre,
        Respiratory_Pre = @Respiratory_Pre, Mental_Pre = @Mental_Pre, GCS_Pre = @GCS_Pre, GI_Pre = @GI_Pre,
        Fluid_Pre = @Fluid_Pre, Access_Pre = @Access_Pre, Access2_Pre = @Access2_Pre, WT_Post = @WT_Post,
        BP_Standing_Post = @BP_Standing_Post, BP_Sitting_Post = @BP_Sitting_Post,
        PR_Standing_Post = @PR_Standing_Post, PR_Sitting_Post = @PR_Sitting_Post, SPO2_Post = @SPO2_Post,
        Cardiac_Post = @Cardiac_Post, Respiratory_Post = @Respiratory_Post, Mental_Post = @Mental_Post,
        GCS_Post = @GCS_Post, Fluid_Post = @Fluid_Post, Access_Post = @Access_Post, UFG = @UFG,
        DialysisNo = @DialysisNo, Duration = @Duration, Machine = @Machine, TimeOn = @TimeOn,
        timeonmeridiam = @timeonmeridiam, TimeOff = @TimeOff, timeoffmeridiam = @timeoffmeridiam,
        machinetest = @machinetest, Conductivity = @Conductivity, Temperature = @Temperature,
        ResidualTest = @ResidualTest, Bath = @Bath, Incorporation = @Incorporation, Dialyzer = @Dialyzer,
        NumOfReUse = @NumOfReUse, Heparin = @Heparin, NurseNote = @NurseNote, DoctorOrder = @DoctorOrder,
        Time1 = @Time1, BP1 = @BP1, PR1 = @PR1, Bfr1 = @Bfr1, AP1 = @AP1, VP1 = @VP1, TMP1 = @TMP1, UFV1 = @UFV1,
        Time2 = @Time2, BP2 = @BP2, PR2 = @PR2, Bfr2 = @Bfr2, AP2 = @AP2, VP2 = @VP2, TMP2 = @TMP2, UFV2 = @UFV2,
        Time3 = @Time3, BP3 = @BP3, PR3 = @PR3, Bfr3 = @Bfr3, AP3 = @AP3, VP3 = @VP3, TMP3 = @TMP3, UFV3 = @UFV3,
        Time4 = @Time4, BP4 = @BP4, PR4 = @PR4, Bfr4 = @Bfr4, AP4 = @AP4, VP4 = @VP4, TMP4 = @TMP4, UFV4 = @UFV4,
        Time5 = @Time5, BP5 = @BP5, PR5 = @PR5, Bfr5 = @Bfr5, AP5 = @AP5, VP5 = @VP5, TMP5 = @TMP5, UFV5 = @UFV5,
        Time6 = @Time6, BP6 = @BP6, PR6 = @PR6, Bfr6 = @Bfr6, AP6 = @AP6, VP6 = @VP6, TMP6 = @TMP6, UFV6 = @UFV6,
        Time7 = @Time7, BP7 = @BP7, PR7 = @PR7, Bfr7 = @Bfr7, AP7 = @AP7, VP7 = @VP7, TMP7 = @TMP7, UFV7 = @UFV7,
        HGB = @HGB, HCT = @HCT, PaymentMode = @PaymentMode, treatmentCount = @treatmentCount,
        treatmentremarks = @treatmentremarks, treatmentmode = @treatmentmode
    WHERE RequestNum = @Request;
END;
GO
