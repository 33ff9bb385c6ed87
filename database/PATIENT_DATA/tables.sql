-- The hospital record, the patient master, admissions and out-patient visits.
USE PATIENT_DATA;
GO

-- One row. AllowZeroOnHand = 1 turns the stock checks on; OPDPassword is the supervisor password.
CREATE TABLE tbHospitalInfo (
    Company varchar(200) NULL,
    ClientName varchar(50) NULL,
    Address1 varchar(200) NULL,
    PhoneNum varchar(50) NULL,
    OPDPassword varchar(50) NULL,
    ByGeneric bit NULL,
    ExDiscCashSupply bit NULL,
    AllowZeroOnHand bit NULL,
    AllowPriceChange bit NULL,
    CompanyMarkup float NULL,
    isPharmaOptDiscountType bit NULL,
    isValidateCardNumber bit NULL,
    isMarkUpGroup bit NULL,
    isEmpOutPrice bit NULL,
    dtWeekendStartMarkup datetime NULL,
    dtWeekendEndMarkup datetime NULL
);
GO

-- One row for each person. CivilStatus is 0 to 5; Age is the age at the last save.
CREATE TABLE tbMaster (
    HospNum varchar(20) NOT NULL PRIMARY KEY,
    LastName varchar(200) NULL,
    FirstName varchar(200) NULL,
    MiddleName varchar(200) NULL,
    Sex varchar(1) NULL,
    BirthDate datetime NULL,
    Age varchar(10) NULL,
    CivilStatus varchar(10) NULL,
    HouseStreet varchar(max) NULL,
    Barangay varchar(max) NULL,
    ZipCode varchar(50) NULL,
    CellNum varchar(max) NULL,
    TelNum varchar(max) NULL,
    Email varchar(max) NULL,
    Occupation varchar(max) NULL,
    PWDID varchar(max) NULL,
    SeniorCitizen bit NULL,
    CardNumber varchar(50) NULL,
    AccountNum varchar(50) NULL
);
CREATE INDEX ix_tbMaster_LastName ON tbMaster (LastName, FirstName);
CREATE INDEX ix_tbMaster_MiddleName ON tbMaster (MiddleName);
GO

CREATE TABLE tbMaster2 (
    HospNum varchar(20) NOT NULL PRIMARY KEY,
    BirthPlace varchar(max) NULL,
    NationalityID varchar(50) NULL,
    ReligionID varchar(50) NULL
);
GO

-- In-patient admissions. ResultID '4' is a death; Recordstatus 'R' is a revoked admission.
CREATE TABLE tbPatient (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    HospNum varchar(20) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    RoomID varchar(20) NULL,
    AccountNum varchar(50) NULL,
    AttendingDr1 varchar(50) NULL,
    ResultID varchar(10) NULL,
    Recordstatus varchar(1) NOT NULL DEFAULT 'A',
    isHemodialysis bit NOT NULL DEFAULT 0,
    UserID varchar(20) NULL,
    Latecharges bit NULL -- 0: the account takes no more late charges
);
CREATE INDEX ix_tbPatient_HospNum ON tbPatient (HospNum);
CREATE INDEX ix_tbPatient_DcrDate ON tbPatient (DcrDate);
GO

CREATE TABLE tbPatientHistory (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    ChiefComplaint varchar(max) NULL,
    Procedures varchar(max) NULL,
    FinalDiagnosis varchar(max) NULL
);
GO

-- Out-patient visits. OPDStatus is 'H' when the unit opened the visit, 'R' when it is revoked, else 'A'.
CREATE TABLE tbOutPatient (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    HospNum varchar(20) NULL,
    AdmDate datetime NULL,
    DcrDate datetime NULL,
    BillingDate datetime NULL,
    AccountNum varchar(50) NULL,
    DoctorID1 varchar(50) NULL,
    OPDStatus varchar(1) NOT NULL DEFAULT 'A',
    ERNum varchar(20) NULL,
    HemoNum varchar(20) NULL,
    isHemodialysis bit NOT NULL DEFAULT 0,
    UserID varchar(20) NULL,
    Latecharges bit NULL -- 0: the account takes no more late charges
);
CREATE INDEX ix_tbOutPatient_HospNum ON tbOutPatient (HospNum);
CREATE INDEX ix_tbOutPatient_DcrDate ON tbOutPatient (DcrDate);
GO

CREATE TABLE tbOutPatientHistory (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    ChiefComplaints varchar(max) NULL,
    Findings varchar(max) NULL
);
GO

-- One row: the last out-patient number handed out, without its "B".
CREATE TABLE tbAdmLastNumber (
    opdID int NULL
);
GO

-- One row: the last hospital number handed out.
CREATE TABLE tbAdmLastHospNum (
    LastHospNum int NOT NULL
);
GO

CREATE TABLE tbAdmResult (
    ResultID varchar(10) NOT NULL PRIMARY KEY,
    Result varchar(100) NULL,
    Status bit NULL
);
GO

CREATE TABLE tbAdmDisposition (
    DispositionID varchar(10) NOT NULL PRIMARY KEY,
    Disposition varchar(100) NULL,
    Status bit NULL
);
GO

-- Who let a patient with an unpaid balance register.
CREATE TABLE tbAdmitWithBalanceLog (
    LogID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
GO

-- The nurse's chart: what the patient master and the visits hold for it beyond the columns above.
-- Allergy1 to Allergy5 are allergy codes ("F1" fish, "M1" penicillin...).
CREATE TABLE tbMasterChart (
    HospNum varchar(20) NOT NULL PRIMARY KEY,
    BloodType varchar(10) NULL,
    SpouseName varchar(200) NULL,
    FatherName varchar(200) NULL,
    MotherName varchar(200) NULL,
    Allergy1 varchar(10) NULL,
    Allergy2 varchar(10) NULL,
    Allergy3 varchar(10) NULL,
    Allergy4 varchar(10) NULL,
    Allergy5 varchar(10) NULL
);
GO

-- An admission's or a visit's history and doctors for the chart, by its number. A visit's vital signs are those
-- taken when it was opened.
CREATE TABLE tbVisitChart (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    AdmittingDiagnosis varchar(max) NULL,
    AdmittingImpression varchar(max) NULL,
    HowAdmitted varchar(100) NULL,
    AttendingDr2 varchar(20) NULL,
    AttendingDr3 varchar(20) NULL,
    AdmittingDr varchar(20) NULL,
    BloodPressure varchar(20) NULL,
    Temperature varchar(20) NULL,
    Weight varchar(20) NULL
);
GO

-- A person's allergy codes as the nurse recorded them, and any other allergy in words.
CREATE TABLE tbMasterAllergies (
    Hospnum varchar(20) NOT NULL PRIMARY KEY,
    AllergyID1 varchar(10) NULL,
    AllergyID2 varchar(10) NULL,
    AllergyID3 varchar(10) NULL,
    AllergyID4 varchar(10) NULL,
    AllergyID5 varchar(10) NULL,
    AllergyID6 varchar(10) NULL,
    AllergyID7 varchar(10) NULL,
    AllergyID8 varchar(10) NULL,
    AllergyID9 varchar(10) NULL,
    AllergyID10 varchar(10) NULL,
    AllergyID11 varchar(10) NULL,
    AllergyID12 varchar(10) NULL,
    Others varchar(max) NULL
);
GO

-- What billing allows of an admission or visit, department by department: a false flag puts that department's charges
-- on cash basis (OkeyPH and OkeyCS are the pharmacy's and the central supply's requests). And the admission's diet.
CREATE TABLE tbPatient2 (
    IdNum varchar(20) NOT NULL PRIMARY KEY,
    OkeyPH bit NULL,
    OkeyCS bit NULL,
    DietID varchar(20) NULL,
    Okeylab bit NULL,
    Okeyxray bit NULL,
    Okeyultra bit NULL,
    OkeyPT bit NULL,
    OkeyCT bit NULL,
    OkeyRTS bit NULL,
    OkeyAU bit NULL,
    OkeyNU bit NULL,
    OkeyHS bit NULL,
    okeymri bit NULL,
    okeymammo bit NULL
);
GO

-- The departments that are on cash basis for one admission or visit, beyond those of tbPatient2.
CREATE TABLE tbPatientCashBasis (
    IdNum varchar(20) NOT NULL,
    RevenueID varchar(20) NOT NULL,
    PRIMARY KEY (IdNum, RevenueID)
);
GO
