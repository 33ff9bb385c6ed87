-- The nursing stations' requests, admission packages and standard remarks.
USE STATION;
GO

-- Requests to other departments. One is pending while its RecordStatus is null or empty.
CREATE TABLE tbNurseCommunicationFile (
    CommunicationID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    RequestNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Description varchar(max) NULL,
    Quantity float NULL,
    RequestDate datetime NOT NULL DEFAULT GETDATE(),
    ProcessDate datetime NULL,
    RecordStatus varchar(1) NULL,
    UserID varchar(20) NULL,
    -- Of supply and medicine requests: the line as the nurse wrote it, and who asked from where.
    PatientType varchar(1) NULL,
    Amount money NULL,
    Dosage varchar(20) NULL,
    DoctorID varchar(50) NULL,
    Remarks varchar(max) NULL,
    StationID varchar(20) NULL,
    IsMedicine varchar(1) NULL,
    IsGeneric varchar(1) NULL,
    -- Of exam requests: the stat flag ("Y" or "N"). The print group ties the laboratory's lines of one request form
    -- together. A department that takes the request sets ProcessDate and ProcessedBy, and its result ResultDate and
    -- ResultBy; a cancellation sets RecordStatus "C" with CancelDate and CancelledBy.
    IsStat varchar(1) NULL,
    PrintGroup varchar(200) NULL,
    ProcessedBy varchar(20) NULL,
    ResultDate datetime NULL,
    ResultBy varchar(20) NULL,
    CancelDate datetime NULL,
    CancelledBy varchar(20) NULL
);
CREATE INDEX ix_tbNurseCommunicationFile_IdNum ON tbNurseCommunicationFile (IdNum);
-- The laboratory's request forms find their lines by request number.
CREATE INDEX ix_tbNurseCommunicationFile_RequestNum ON tbNurseCommunicationFile (RequestNum);
GO

-- DepartmentNo 15 is the hemodialysis unit.
CREATE TABLE tbAdmPackage (
    PackageID varchar(20) NOT NULL PRIMARY KEY,
    PackageName varchar(200) NULL,
    DepartmentNo int NULL
);
GO

-- Amount is the whole line's. IsUsed says whether the item starts out selected.
CREATE TABLE tbAdmPackageItem (
    PackageItemID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    PackageID varchar(20) NOT NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Description varchar(200) NULL,
    Quantity float NULL,
    Amount money NULL,
    Dosage varchar(20) NULL,
    IsUsed bit NOT NULL DEFAULT 1
);
CREATE INDEX ix_tbAdmPackageItem_PackageID ON tbAdmPackageItem (PackageID);
GO

-- RemarkGroup 7 holds the reasons for credit memos.
CREATE TABLE tbNurseRemarks (
    RemarkID int NOT NULL PRIMARY KEY,
    RemarkGroup int NOT NULL,
    Remarks varchar(200) NULL
);
GO

-- The laboratory orders of the last request save of each user, until the request form is written from them.
CREATE TABLE tbNurse_StatRequest (
    StatRequestID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    ExamID varchar(20) NULL,
    SpecimenID varchar(20) NULL,
    SectionID varchar(20) NULL,
    UserID varchar(20) NULL,
    Stat varchar(1) NULL,
    DeptCode varchar(20) NULL,
    TransDateTime datetime NULL
);
CREATE INDEX ix_tbNurse_StatRequest_UserID ON tbNurse_StatRequest (UserID);
GO

-- The nurse's profile of one confinement: ticked codes of past, family and personal history, and the findings.
CREATE TABLE tbNurseProfile (
    Hospnum varchar(20) NOT NULL,
    IDNum varchar(20) NOT NULL,
    briefhistory varchar(max) NULL,
    PEskin varchar(max) NULL,
    PEheadneck varchar(max) NULL,
    PEthorax varchar(max) NULL,
    PEabdomen varchar(max) NULL,
    PEextremeties varchar(max) NULL,
    PElympnodes varchar(max) NULL,
    PEgenitalia varchar(max) NULL,
    PErectal varchar(max) NULL,
    PEneurological varchar(max) NULL,
    PH1 varchar(10) NULL,
    PH2 varchar(10) NULL,
    PH3 varchar(10) NULL,
    PH4 varchar(10) NULL,
    PSH1 varchar(10) NULL,
    PSH2 varchar(10) NULL,
    PSH3 varchar(10) NULL,
    FH1 varchar(10) NULL,
    FH2 varchar(10) NULL,
    FH3 varchar(10) NULL,
    FH4 varchar(10) NULL,
    TransDate datetime NULL,
    UserID varchar(20) NULL,
    FMOthers varchar(max) NULL,
    OtherPE varchar(max) NULL,
    PRIMARY KEY (Hospnum, IDNum)
);
GO

-- The vital signs that nurses take, as typed.
CREATE TABLE tbNurseVitalSigns (
    VitalSignID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    TransDate datetime NOT NULL,
    BloodPressure varchar(20) NULL,
    Temperature varchar(20) NULL,
    PulseRate varchar(20) NULL,
    RespiratoryRate varchar(20) NULL,
    UserID varchar(20) NULL
);
CREATE INDEX ix_tbNurseVitalSigns_IdNum ON tbNurseVitalSigns (IdNum, TransDate);
GO

-- Each change of an admission's diet.
CREATE TABLE tbNurseDiet (
    DietChangeID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    HospNum varchar(20) NULL,
    DietID varchar(20) NULL,
    TransDate datetime NOT NULL,
    Remarks varchar(max) NULL,
    UserName varchar(200) NULL,
    ExtraMeal varchar(1) NULL
);
CREATE INDEX ix_tbNurseDiet_IdNum ON tbNurseDiet (IdNum);
GO

-- Medicines the doctor ordered on the ward sheet. TransDate is empty until the medicine is given.
CREATE TABLE tbNurseMedication (
    MedicationID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    TransDate datetime NULL,
    DrugName varchar(200) NULL,
    Dosage varchar(50) NULL,
    Quantity varchar(20) NULL
);
CREATE INDEX ix_tbNurseMedication_IdNum ON tbNurseMedication (IdNum);
-- The results of the clinical sections that the nursing stations read: heart station, rehabilitation medicine and
-- pulmonary. Each row answers one request (RequestNum, ItemID) of an admission.
CREATE TABLE tbHeartResult (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    ExamName varchar(200) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    Form varchar(1) NULL,
    AttendingDrID varchar(20) NULL,
    CardiologistID varchar(20) NULL
);
CREATE INDEX ix_tbHeartResult_IdNum ON tbHeartResult (IdNum);
GO

CREATE TABLE tbRehabResult (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    ExamName varchar(200) NULL,
    ResultDate datetime NULL,
    Result varchar(max) NULL,
    InitialEvaluation varchar(max) NULL,
    Endorsement varchar(max) NULL
);
CREATE INDEX ix_tbRehabResult_IdNum ON tbRehabResult (IdNum);
GO

CREATE TABLE tbPulmoResult (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    TransNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    ExamName varchar(200) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    DoctorID varchar(20) NULL,
    Interpretation varchar(max) NULL
);
CREATE INDEX ix_tbPulmoResult_IdNum ON tbPulmoResult (IdNum);
GO

-- The lines of the latest receivable slip, from whichever workstation; ItemID joins the department and the item.
-- Slips print from the posted rows instead.
CREATE TABLE tbORChargePrint (
    PrintID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    ItemID varchar(40) NULL,
    Amount money NULL,
    Quantity float NULL,
    RevenueID varchar(20) NULL,
    Description varchar(max) NULL
);
GO
