-- Payments, cash transactions and the billing section's list of exams.
USE BILLING;
GO

CREATE TABLE tbBillPayment (
    PaymentID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NOT NULL,
    IdNum varchar(20) NOT NULL,
    ReceiptNum varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    Amount money NOT NULL
);
CREATE INDEX ix_tbBillPayment_HospNum ON tbBillPayment (HospNum);
CREATE INDEX ix_tbBillPayment_IdNum ON tbBillPayment (IdNum);
GO

CREATE TABLE tbCashCommunication (
    RefNum varchar(20) NOT NULL PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    Amount money NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    CancelClass varchar(1) NULL,
    CancelDate datetime NULL
);
GO

-- FixRate 'N' lets the price be changed by hand.
CREATE TABLE tbBillExamListing (
    RevenueID varchar(20) NOT NULL,
    ItemID varchar(20) NOT NULL,
    FixRate varchar(1) NULL,
    PRIMARY KEY (RevenueID, ItemID)
);
GO

-- Professional fees paid to the doctors, by admission.
CREATE TABLE tbPFPayment (
    PaymentID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    DoctorID varchar(20) NOT NULL,
    ReceiptNum varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    Amount money NOT NULL
);
CREATE INDEX ix_tbPFPayment_IdNum ON tbPFPayment (IdNum, DoctorID);
GO

-- Each time late charges change an admission's receivable, for billing to bring its accounts up to date.
CREATE TABLE tbReceivableChange (
    ChangeID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NOT NULL,
    Flag varchar(1) NULL,
    ChangedAt datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbReceivableChange_IdNum ON tbReceivableChange (IdNum);
GO

-- The lines of the cash assessments, one row for each line, under the assessment number. A patient assessed here
-- pays at the cashier before the service: the unit's cash patients.
CREATE TABLE tbCashAssessment (
    AssessmentID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(20) NOT NULL,
    PatientName varchar(max) NULL,
    ItemID varchar(20) NULL,
    RevenueID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    RequestDepartment varchar(20) NULL,
    UserID varchar(20) NULL,
    IdNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(max) NULL,
    SpecimenID varchar(20) NULL,
    PackageID varchar(20) NULL,
    Remarks varchar(max) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbCashAssessment_Refnum ON tbCashAssessment (Refnum);
CREATE INDEX ix_tbCashAssessment_IdNum ON tbCashAssessment (IdNum);
GO
