-- The unit's own data: settings, rights, registrations, charges, the logbook and the treatment sheets.
USE HEMODIALYSIS;
GO

-- One row. The rates are percentages.
CREATE TABLE tbHemo_settings (
    HemoStatRate float NULL,
    HolidayRate float NULL,
    AfterFivePmRate float NULL,
    WeekendRate float NULL,
    WeekendAfterFive float NULL,
    HolidayAndWeekend float NULL,
    HolidayAndAfterFivePmRate float NULL,
    MaxMarkupRate float NULL,
    isAllowAfterFivePMRate bit NULL,
    isAllowWeekendRate bit NULL,
    isAllowNewHemoStatRate bit NULL,
    isAssesmentMarkUp bit NULL,
    IsAllowOPDShowLabSpecimen bit NULL,
    IsAllowAssessmentRateG bit NULL,
    AllowHmoSocializedPricing bit NULL,
    AllowPackageChecking bit NULL,
    IsAllowHmoPriceToAllpatients bit NULL,
    AllowToDischargePatients bit NULL,
    AllowToRegisterOPD bit NULL,
    isForBIR bit NULL,
    isAllowCancelBatchPackage bit NULL,
    TreatmentSheetVersion smallint NULL,
    StatAndWeekendRate float NULL,
    StatAndAfterFivePmRate float NULL
);
GO

-- One row. Charges of the department RevenueID are treatments; those of HemoPackageId are package lines.
CREATE TABLE tbKidneySettings (
    RevenueID varchar(20) NULL,
    HemoPackageId varchar(20) NULL,
    ChargeslipSuffix varchar(5) NULL,
    AllowEditAmount bit NULL,
    AllowRegisterPatient bit NULL,
    AllowPrintRequestForm bit NULL,
    isAllowPostChargePersonalAccount bit NULL
);
GO

CREATE TABLE tbHemoUserSetting (
    EmpID varchar(20) NOT NULL PRIMARY KEY,
    isRegister bit NULL,
    isCashAssessment bit NULL,
    isNurseActivity bit NULL,
    isPostCharge bit NULL,
    isCSRReqeust bit NULL,
    isPHRequest bit NULL,
    isMaintenance bit NULL,
    isReports bit NULL,
    isReceivableEntry bit NULL,
    isRevokeRegister bit NULL,
    isPatientLedger bit NULL,
    isCancelCharges bit NULL,
    isEditRegister bit NULL,
    isAllowReturnPostMedicineSupplies bit NULL
);
GO

CREATE TABLE tbHemo_UserLogin (
    LogSequence int NOT NULL PRIMARY KEY,
    EmployeeID varchar(20) NULL,
    Remarks varchar(max) NULL,
    LogInDate datetime NOT NULL DEFAULT GETDATE(),
    LastActivityDate datetime NULL,
    LogOutDate datetime NULL
);
CREATE INDEX ix_tbHemo_UserLogin_EmployeeID ON tbHemo_UserLogin (EmployeeID, LogOutDate);
GO

-- Registrations. OPDStatus is 'H', or 'R' once revoked. HospPlan is 'C' for personal and 'H' for company or HMO.
CREATE TABLE tbHemoMaster (
    RegistrationID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HemoNum varchar(20) NOT NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    PatientType varchar(1) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    OPDStatus varchar(1) NOT NULL DEFAULT 'H',
    isHemoRegister varchar(1) NULL,
    HospPlan varchar(1) NULL,
    AccountNum varchar(50) NULL,
    DoctorID varchar(50) NULL,
    UserID varchar(20) NULL,
    ChiefComplaints varchar(max) NULL,
    History varchar(max) NULL,
    PE varchar(max) NULL,
    Diagnosis varchar(max) NULL,
    Medication varchar(max) NULL,
    PWDID varchar(max) NULL,
    PWDIDExpiration datetime NULL,
    Claimant varchar(1) NULL,
    MedicareID varchar(max) NULL,
    MedType varchar(max) NULL,
    MedTypeDesc varchar(max) NULL,
    RevokeUserName varchar(500) NULL,
    RevokeDate datetime NULL,
    DcrUserID varchar(20) NULL,
    ResultID varchar(10) NULL,
    DispositionID varchar(10) NULL,
    HowDischarged varchar(10) NULL,
    DcrRemarks varchar(max) NULL,
    TransferID varchar(50) NULL,
    ExpiredDate datetime NULL
);
CREATE UNIQUE INDEX ux_tbHemoMaster_HemoNum ON tbHemoMaster (HemoNum);
CREATE INDEX ix_tbHemoMaster_IdNum ON tbHemoMaster (IdNum);
CREATE INDEX ix_tbHemoMaster_HospNum ON tbHemoMaster (HospNum);
CREATE INDEX ix_tbHemoMaster_DcrDate ON tbHemoMaster (DcrDate);
GO

CREATE TABLE tbHemoMasterHistory (
    HistoryID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    AdmDate datetime NULL,
    AccountNum varchar(50) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NULL
);
GO

-- One notice for each admission. Recordstatus is 'S' (saved) or 'F' (final).
CREATE TABLE tbKidneyDischargeNotice (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    PatientName varchar(max) NULL,
    NurseID varchar(20) NULL,
    NoticeDate datetime NULL,
    OrderedDate datetime NULL,
    BillUpTo datetime NULL,
    OperationDate datetime NULL,
    FinalDiagnosis varchar(max) NULL,
    Procedures varchar(max) NULL,
    MedicalFees varchar(max) NULL,
    Remarks varchar(max) NULL,
    Recordstatus varchar(1) NULL,
    ClearedBy varchar(20) NULL,
    ClearDate datetime NULL,
    ClearRemarks varchar(max) NULL
);
CREATE INDEX ix_tbKidneyDischargeNotice_ClearDate ON tbKidneyDischargeNotice (ClearDate);
GO

-- ChargeSlip is the next slip number to give, and Labnum the next request number.
CREATE TABLE tbKidneyChargeSlip (
    EmployeeID varchar(20) NULL,
    ChargeSlip int NULL,
    Labnum int NULL
);
GO

-- The lines of the latest slip, from whichever workstation. Slips print from the posted rows instead.
CREATE TABLE tbKidneyChargePrint (
    PrintID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    ItemID varchar(20) NULL,
    Amount money NULL,
    Quantity float NULL,
    RevenueID varchar(20) NULL,
    Description varchar(max) NULL,
    LocationID varchar(20) NULL,
    PackageID varchar(20) NULL,
    UnitPrice varchar(50) NULL
);
GO

-- Every posted line that is not stock-tracked. Rows are never removed: a cancellation is a negative row on the same
-- slip. IsCovered marks an item that its package line pays for; IsReversed a row that has been cancelled.
CREATE TABLE tbKidneyCharges (
    ChargeID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NOT NULL,
    IdNum varchar(20) NOT NULL,
    RefNum varchar(20) NOT NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    StationID varchar(20) NOT NULL DEFAULT 'KS',
    RevenueID varchar(20) NOT NULL,
    ItemID varchar(20) NOT NULL,
    Description varchar(max) NULL,
    Quantity float NOT NULL,
    Amount money NOT NULL,
    ChargeType varchar(1) NULL,
    PatientType varchar(1) NULL,
    RoomID varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(max) NULL,
    DoctorID2 varchar(50) NULL,
    UserID varchar(20) NULL,
    Reason varchar(max) NULL,
    PackageID varchar(20) NOT NULL DEFAULT '',
    IsPackageLine bit NOT NULL DEFAULT 0,
    IsCovered bit NOT NULL DEFAULT 0,
    IsReversed bit NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbKidneyCharges_IdNum ON tbKidneyCharges (IdNum, RefNum);
CREATE INDEX ix_tbKidneyCharges_RefNum ON tbKidneyCharges (RefNum);
CREATE INDEX ix_tbKidneyCharges_HospNum ON tbKidneyCharges (HospNum, IdNum);
GO

-- The kind of units that the cancellation of a line in progress takes back, as the program names it just before the
-- unit's cancelling procedure runs in the same transaction: 'A' charged alone, 'L' of the package loaded item by item
-- that PackageID names, 'P' paid for by that package's line. The procedure takes it and removes it.
CREATE TABLE tbKidneyChargeReversal (
    ReversalID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    RefNum varchar(20) NOT NULL,
    RevenueID varchar(20) NOT NULL,
    ItemID varchar(20) NOT NULL,
    Kind varchar(1) NOT NULL,
    PackageID varchar(20) NOT NULL DEFAULT ''
);
CREATE INDEX ix_tbKidneyChargeReversal_IdNum ON tbKidneyChargeReversal (IdNum, RefNum);
GO

-- Treatments and stock lines. Recordstatus is 'X' while a treatment awaits its sheet and 'R' on every row of a slip
-- that has one; it is null where no sheet is due (stock lines, cancelled treatments). ExamStatus is 'W' once a
-- treatment sheet is written and 'C' for a cancelled treatment.
CREATE TABLE tbHemodialysisLogbook (
    LogID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    RequestNum varchar(20) NOT NULL DEFAULT '',
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Description varchar(max) NULL,
    Quantity float NULL,
    Amount money NULL,
    PatientType varchar(1) NULL,
    RoomID varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(max) NULL,
    UserID varchar(20) NULL,
    IsTreatment bit NOT NULL DEFAULT 1,
    Recordstatus varchar(1) NULL,
    ExamStatus varchar(1) NULL
);
CREATE INDEX ix_tbHemodialysisLogbook_IdNum ON tbHemodialysisLogbook (IdNum, RefNum);
CREATE INDEX ix_tbHemodialysisLogbook_RefNum ON tbHemodialysisLogbook (RefNum);
CREATE INDEX ix_tbHemodialysisLogbook_RequestNum ON tbHemodialysisLogbook (RequestNum);
CREATE INDEX ix_tbHemodialysisLogbook_Recordstatus ON tbHemodialysisLogbook (Recordstatus, RefNum);
GO

-- One row for each item of a package; the package's name and price are repeated on every row.
CREATE TABLE tbHemoPackage (
    PackageItemID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    PackageCode varchar(20) NOT NULL,
    PackageName varchar(200) NULL,
    PackageAmount money NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    ItemDescription varchar(200) NULL,
    Quantity float NULL,
    Amount money NULL
);
CREATE INDEX ix_tbHemoPackage_PackageCode ON tbHemoPackage (PackageCode);
GO

CREATE TABLE tbHemoMachine (
    Code varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(max) NULL,
    Status int NULL
);
GO

-- The dialysis file: one row for each patient.
CREATE TABLE tbHemodialysisMasterFile (
    HospNum varchar(20) NOT NULL PRIMARY KEY,
    IdNum varchar(20) NULL,
    DialysisNumber varchar(max) NULL,
    FileNumber varchar(20) NULL
);
GO

-- One row for each recorded treatment. With SheetVersion 1 it holds the hemodialysis sheet, every field as typed; with
-- 2 it holds only the keys, and the sheet is in tbHemoTreatmentSheet.
CREATE TABLE tbHemodialysisResultEntry (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    UserId varchar(20) NULL,
    SheetVersion smallint NOT NULL DEFAULT 1,
    SavedDate datetime NOT NULL DEFAULT GETDATE(),
    DialysisNumber varchar(max) NULL, MachineNumber varchar(max) NULL, PatientType varchar(max) NULL,
    ResultDate varchar(max) NULL, HdStartTime varchar(max) NULL, HdEndTime varchar(max) NULL,
    DryWeight varchar(max) NULL, WtPreHD varchar(max) NULL, WtPostHD varchar(max) NULL,
    PostHDRemarks varchar(max) NULL, HdNursePatient1 varchar(max) NULL, HdNursePatient2 varchar(max) NULL,
    HdNurseMachine1 varchar(max) NULL, HdNurseMachine2 varchar(max) NULL, UFV varchar(max) NULL,
    BFR varchar(max) NULL, DFR varchar(max) NULL, Duration varchar(max) NULL, Bath varchar(max) NULL,
    Heparin varchar(max) NULL, TxParameters varchar(max) NULL, DialyzerType varchar(max) NULL,
    DialyzerUse varchar(max) NULL, BloodLineUse varchar(max) NULL, PhysiciansOrders varchar(max) NULL,
    SignificantData varchar(max) NULL, Time1 varchar(max) NULL, Time2 varchar(max) NULL, Time3 varchar(max) NULL,
    Time4 varchar(max) NULL, Bfr1 varchar(max) NULL, Bfr2 varchar(max) NULL, Bfr3 varchar(max) NULL,
    Bfr4 varchar(max) NULL, AP1 varchar(max) NULL, AP2 varchar(max) NULL, AP3 varchar(max) NULL,
    AP4 varchar(max) NULL, VP1 varchar(max) NULL, VP2 varchar(max) NULL, VP3 varchar(max) NULL, VP4 varchar(max) NULL,
    TMP1 varchar(max) NULL, TMP2 varchar(max) NULL, TMP3 varchar(max) NULL, TMP4 varchar(max) NULL,
    TIMETIME1 varchar(max) NULL, TIMETIME2 varchar(max) NULL, TIMETIME3 varchar(max) NULL,
    TIMETIME4 varchar(max) NULL, TIMETIME5 varchar(max) NULL, TIMETIME6 varchar(max) NULL,
    TIMETIME7 varchar(max) NULL, TIMETIME8 varchar(max) NULL, TIMETIME9 varchar(max) NULL,
    TIMETIME10 varchar(max) NULL, BP1 varchar(max) NULL, BP2 varchar(max) NULL, BP3 varchar(max) NULL,
    BP4 varchar(max) NULL, BP5 varchar(max) NULL, BP6 varchar(max) NULL, BP7 varchar(max) NULL, BP8 varchar(max) NULL,
    BP9 varchar(max) NULL, BP10 varchar(max) NULL, CR1 varchar(max) NULL, CR2 varchar(max) NULL,
    CR3 varchar(max) NULL, CR4 varchar(max) NULL, CR5 varchar(max) NULL, CR6 varchar(max) NULL, CR7 varchar(max) NULL,
    CR8 varchar(max) NULL, CR9 varchar(max) NULL, CR10 varchar(max) NULL, RR1 varchar(max) NULL,
    RR2 varchar(max) NULL, RR3 varchar(max) NULL, RR4 varchar(max) NULL, RR5 varchar(max) NULL, RR6 varchar(max) NULL,
    RR7 varchar(max) NULL, RR8 varchar(max) NULL, RR9 varchar(max) NULL, RR10 varchar(max) NULL,
    TEMP1 varchar(max) NULL, TEMP2 varchar(max) NULL, TEMP3 varchar(max) NULL, TEMP4 varchar(max) NULL,
    TEMP5 varchar(max) NULL, TEMP6 varchar(max) NULL, TEMP7 varchar(max) NULL, TEMP8 varchar(max) NULL,
    TEMP9 varchar(max) NULL, TEMP10 varchar(max) NULL, Arrived varchar(max) NULL, ArrAmbulatory varchar(max) NULL,
    ArrWheelChair varchar(max) NULL, ArrOther varchar(max) NULL, ArrText varchar(max) NULL,
    GaitSteady varchar(max) NULL, GaitAssisted varchar(max) NULL, GaitOther varchar(max) NULL,
    GaitText varchar(max) NULL, LOCAlert varchar(max) NULL, LOCConfused varchar(max) NULL,
    LOCDrowsy varchar(max) NULL, LOCStupor varchar(max) NULL, LOCOthers varchar(max) NULL, LOCText varchar(max) NULL,
    NVENone varchar(max) NULL, NVEProminent varchar(max) NULL, NVEOthers varchar(max) NULL, NVEText varchar(max) NULL,
    BreathingNormal varchar(max) NULL, BreathingDyspneic varchar(max) NULL, BreathingOthers varchar(max) NULL,
    BreathingText varchar(max) NULL, LungsClear varchar(max) NULL, LungsRales varchar(max) NULL,
    LungsRalesText varchar(max) NULL, LungsOthers varchar(max) NULL, LungsText varchar(max) NULL,
    HeartRhythRegular varchar(max) NULL, HeartRhythIrregular varchar(max) NULL, HeartRhythOthers varchar(max) NULL,
    HeartRhythText varchar(max) NULL, EdemaNone varchar(max) NULL, EdemaFaceEyes varchar(max) NULL,
    EdemaAscites varchar(max) NULL, EdemaUpperExt varchar(max) NULL, EdemaLowerExt varchar(max) NULL,
    EdemaText varchar(max) NULL, EmotionalAppropriate varchar(max) NULL, EmotionalIndifferent varchar(max) NULL,
    EmotionalOthers varchar(max) NULL, EmotionalText varchar(max) NULL, SleepGood varchar(max) NULL,
    SleepFair varchar(max) NULL, SleepPoor varchar(max) NULL, AppetiteGood varchar(max) NULL,
    AppetiteFair varchar(max) NULL, AppetitePoor varchar(max) NULL, AccessCondGood varchar(max) NULL,
    AccessCondOthers varchar(max) NULL, AccessCondText varchar(max) NULL, ComplaintsNone varchar(max) NULL,
    ComplaintsOthers varchar(max) NULL, ComplaintsText varchar(max) NULL, PreDialysisNurse varchar(max) NULL,
    SCCond varchar(max) NULL, SCTemp varchar(max) NULL, SCIntrlk varchar(max) NULL, SCByPass varchar(max) NULL,
    SCBleak varchar(max) NULL, SCAirDTK varchar(max) NULL, DialysateNa varchar(max) NULL,
    DialysateBIC varchar(max) NULL, DialysateK varchar(max) NULL, DialysateCa varchar(max) NULL,
    DialysateDex varchar(max) NULL, DialysateT varchar(max) NULL, DialysateCond varchar(max) NULL,
    Prime varchar(max) NULL, Resid varchar(max) NULL, ID1 varchar(max) NULL, ID2 varchar(max) NULL,
    TreatmentUneventful varchar(max) NULL, TreatmentEventful varchar(max) NULL, IntraDialyticTime1 varchar(max) NULL,
    IntraDialyticTime2 varchar(max) NULL, IntraDialyticTime3 varchar(max) NULL, IntraDialyticTime4 varchar(max) NULL,
    IntraDialyticTime5 varchar(max) NULL, IntraDialyticTime6 varchar(max) NULL, IntraDialyticEvent1 varchar(max) NULL,
    IntraDialyticEvent2 varchar(max) NULL, IntraDialyticEvent3 varchar(max) NULL,
    IntraDialyticEvent4 varchar(max) NULL, IntraDialyticEvent5 varchar(max) NULL,
    IntraDialyticEvent6 varchar(max) NULL, PDEvalAccessCare varchar(max) NULL, PDEvalAccessText varchar(max) NULL,
    PDEvalEPO varchar(max) NULL, PDEvalEPOText varchar(max) NULL, PDEvalPxCondFair varchar(max) NULL,
    PDEvalPxCondOthers varchar(max) NULL, PDEvalPxCondText varchar(max) NULL, PDEvalBreathNormal varchar(max) NULL,
    PDEvalBreathDysp varchar(max) NULL, PDEvalBreathOthers varchar(max) NULL, PDEvalBreathText varchar(max) NULL,
    PDEvalDischarge varchar(max) NULL, PDEvalDcrAmbulatory varchar(max) NULL, PDEvalDcrWheel varchar(max) NULL,
    PDEvalDcrOThers varchar(max) NULL, PDEvalDcrText varchar(max) NULL, PDEvalNurse varchar(max) NULL,
    PreviousDryWt varchar(max) NULL, PreHDWt varchar(max) NULL, WeightGain varchar(max) NULL,
    PostHDWt varchar(max) NULL, PreHDBP varchar(max) NULL, PostHDBP varchar(max) NULL,
    VascularAccess varchar(max) NULL, PhysicalFindings varchar(max) NULL, OrderTargetUF varchar(max) NULL,
    OrderOthers varchar(max) NULL, Dialyzer varchar(max) NULL, New varchar(max) NULL, Reuse varchar(max) NULL,
    DialysisBath varchar(max) NULL, Additives varchar(max) NULL, Dialysate varchar(max) NULL,
    FlowRate varchar(max) NULL, SheetExtra varchar(max) NULL
);
CREATE UNIQUE INDEX ux_tbHemodialysisResultEntry_IdNum ON tbHemodialysisResultEntry (IdNum, RequestNum);
CREATE INDEX ix_tbHemodialysisResultEntry_HospNum ON tbHemodialysisResultEntry (HospNum);
GO

-- The version 2 treatment sheet, every field as typed. RefNum and ItemID name the charge that it records.
CREATE TABLE tbHemoTreatmentSheet (
    SheetID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    RequestNum varchar(20) NOT NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    EmployeeCode varchar(20) NULL,
    SavedDate datetime NOT NULL DEFAULT GETDATE(),
    PatientType varchar(max) NULL, Age varchar(max) NULL, Sex varchar(max) NULL, CivilStatus varchar(max) NULL,
    RoomID varchar(max) NULL, AdmDate varchar(max) NULL, hepa_antiHCV varchar(max) NULL, hepa_HbSag varchar(max) NULL,
    hepa_AntiHBS varchar(max) NULL, primedBy varchar(max) NULL, initiatedBy varchar(max) NULL,
    processedBy varchar(max) NULL, terminatedBy varchar(max) NULL, WT_Pre varchar(max) NULL,
    DryWT_Pre varchar(max) NULL, BP_Standing_Pre varchar(max) NULL, BP_Sitting_Pre varchar(max) NULL,
    PR_Standing_Pre varchar(max) NULL, PR_Sitting_Pre varchar(max) NULL, SPO2_Pre varchar(max) NULL,
    Complaints varchar(max) NULL, Pallor varchar(max) NULL, Cyanosis varchar(max) NULL, cardiac_pre varchar(max) NULL,
    Respiratory_Pre varchar(max) NULL, Mental_Pre varchar(max) NULL, GCS_Pre varchar(max) NULL,
    GI_Pre varchar(max) NULL, Fluid_Pre varchar(max) NULL, Access_Pre varchar(max) NULL,
    Access2_Pre varchar(max) NULL, WT_Post varchar(max) NULL, BP_Standing_Post varchar(max) NULL,
    BP_Sitting_Post varchar(max) NULL, PR_Standing_Post varchar(max) NULL, PR_Sitting_Post varchar(max) NULL,
    SPO2_Post varchar(max) NULL, Cardiac_Post varchar(max) NULL, Respiratory_Post varchar(max) NULL,
    Mental_Post varchar(max) NULL, GCS_Post varchar(max) NULL, Fluid_Post varchar(max) NULL,
    Access_Post varchar(max) NULL, UFG varchar(max) NULL, DialysisNo varchar(max) NULL, Duration varchar(max) NULL,
    Machine varchar(max) NULL, TimeOn varchar(max) NULL, timeonmeridiam varchar(max) NULL, TimeOff varchar(max) NULL,
    timeoffmeridiam varchar(max) NULL, machinetest varchar(max) NULL, Conductivity varchar(max) NULL,
    Temperature varchar(max) NULL, ResidualTest varchar(max) NULL, Bath varchar(max) NULL,
    Incorporation varchar(max) NULL, Dialyzer varchar(max) NULL, NumOfReUse varchar(max) NULL,
    Heparin varchar(max) NULL, NurseNote varchar(max) NULL, DoctorOrder varchar(max) NULL, Time1 varchar(max) NULL,
    BP1 varchar(max) NULL, PR1 varchar(max) NULL, Bfr1 varchar(max) NULL, AP1 varchar(max) NULL,
    VP1 varchar(max) NULL, TMP1 varchar(max) NULL, UFV1 varchar(max) NULL, Time2 varchar(max) NULL,
    BP2 varchar(max) NULL, PR2 varchar(max) NULL, Bfr2 varchar(max) NULL, AP2 varchar(max) NULL,
    VP2 varchar(max) NULL, TMP2 varchar(max) NULL, UFV2 varchar(max) NULL, Time3 varchar(max) NULL,
    BP3 varchar(max) NULL, PR3 varchar(max) NULL, Bfr3 varchar(max) NULL, AP3 varchar(max) NULL,
    VP3 varchar(max) NULL, TMP3 varchar(max) NULL, UFV3 varchar(max) NULL, Time4 varchar(max) NULL,
    BP4 varchar(max) NULL, PR4 varchar(max) NULL, Bfr4 varchar(max) NULL, AP4 varchar(max) NULL,
    VP4 varchar(max) NULL, TMP4 varchar(max) NULL, UFV4 varchar(max) NULL, Time5 varchar(max) NULL,
    BP5 varchar(max) NULL, PR5 varchar(max) NULL, Bfr5 varchar(max) NULL, AP5 varchar(max) NULL,
    VP5 varchar(max) NULL, TMP5 varchar(max) NULL, UFV5 varchar(max) NULL, Time6 varchar(max) NULL,
    BP6 varchar(max) NULL, PR6 varchar(max) NULL, Bfr6 varchar(max) NULL, AP6 varchar(max) NULL,
    VP6 varchar(max) NULL, TMP6 varchar(max) NULL, UFV6 varchar(max) NULL, Time7 varchar(max) NULL,
    BP7 varchar(max) NULL, PR7 varchar(max) NULL, Bfr7 varchar(max) NULL, AP7 varchar(max) NULL,
    VP7 varchar(max) NULL, TMP7 varchar(max) NULL, UFV7 varchar(max) NULL, HGB varchar(max) NULL,
    HCT varchar(max) NULL, PaymentMode varchar(max) NULL, treatmentCount varchar(max) NULL,
    treatmentremarks varchar(max) NULL, treatmentmode varchar(max) NULL
);
CREATE UNIQUE INDEX ux_tbHemoTreatmentSheet_RequestNum ON tbHemoTreatmentSheet (RequestNum);
CREATE INDEX ix_tbHemoTreatmentSheet_HospNum ON tbHemoTreatmentSheet (HospNum);
GO

CREATE TABLE tbHemodialysisMonitor (
    MonitorID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    DialysisTime varchar(max) NULL,
    DialysisBP varchar(max) NULL,
    DialysisCR varchar(max) NULL,
    PressureArterial varchar(max) NULL,
    PressureVenous varchar(max) NULL,
    BloodFlowRate varchar(max) NULL,
    DialysisNP varchar(max) NULL,
    DialysisTMP varchar(max) NULL,
    AssessmentInterventions varchar(max) NULL,
    MonitorExtra1 varchar(max) NULL,
    MonitorExtra2 varchar(max) NULL
);
CREATE INDEX ix_tbHemodialysisMonitor_IdNum ON tbHemodialysisMonitor (IdNum, RequestNum);
GO

CREATE TABLE tbHemoSummaryMeds (
    SummaryID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NULL,
    DateOrdered varchar(max) NULL,
    DrugName varchar(max) NULL,
    Dosage varchar(max) NULL,
    Frequency varchar(max) NULL,
    DrugDate varchar(max) NULL,
    RowNum varchar(20) NULL
);
CREATE INDEX ix_tbHemoSummaryMeds_IdNum ON tbHemoSummaryMeds (IdNum);
GO

-- The unit's one counter of supply, medicine and exam request numbers: a single row.
CREATE TABLE tbNurseHemoSlip (
    RequestNum int NULL
);
GO

-- The admission whose requests the printed list of requests shows next: the newest row.
CREATE TABLE tbRequestStatusPatient (
    StagingID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NULL,
    StagedAt datetime NOT NULL DEFAULT GETDATE()
);
GO

-- Charge requests that may still be cancelled: one for each charged exam or service, under its slip (a cash slip
-- begins with "OR"). A cancelled one has a CancelDate.
CREATE TABLE tbKidneyRequest (
    RequestNum int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    PatientType varchar(1) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Exam varchar(200) NULL,
    Amount money NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    CancelDate datetime NULL
);
CREATE INDEX ix_tbKidneyRequest_RefNum ON tbKidneyRequest (RefNum);
GO

-- The notes printed on a patient's hemodialysis certificate, one row for each hospital number.
CREATE TABLE tbHemoCertificate (
    Hospnum varchar(20) NOT NULL PRIMARY KEY,
    Remarks varchar(max) NULL
);
GO

-- The reports of a period read the charges and the logbook by date.
CREATE INDEX ix_tbKidneyCharges_TransDate ON tbKidneyCharges (TransDate);
CREATE INDEX ix_tbHemodialysisLogbook_TransDate ON tbHemodialysisLogbook (TransDate);
GO
