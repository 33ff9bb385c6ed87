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

-- Adjustments of a patient's bill, such as the returns of posted items, with the reason under the credit memo.
CREATE TABLE tbBillAdjustInfo (
    AdjustID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Amount money NULL,
    UserID varchar(20) NULL,
    Quantity float NULL,
    Refnum varchar(20) NULL,
    Remarks varchar(max) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbBillAdjustInfo_Refnum ON tbBillAdjustInfo (Refnum);
GO

-- The cash assessments' own counter: the number that the next assessment gets. One row.
CREATE TABLE tbAssessmentNum (
    AssessmentNum int NOT NULL
);
GO

-- One row for each assessed line, under the assessment's number. The cashier writes ORNumber once it is paid; a
-- revoked assessment has Status 'R' on every line.
CREATE TABLE tbCashAssessment (
    AssessmentID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(20) NOT NULL,
    PatientName varchar(200) NULL,
    ItemID varchar(20) NULL,
    RevenueID varchar(20) NULL,
    Description varchar(max) NULL,
    Quantity float NULL,
    Amount money NULL,
    RequestDept varchar(20) NULL,
    UserID varchar(20) NULL,
    IdNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(200) NULL,
    SpecimenID varchar(20) NULL,
    PackageCode varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    Remarks varchar(max) NULL,
    ORNumber varchar(20) NULL,
    Status varchar(1) NULL,
    RevokedBy varchar(20) NULL,
    RevokeDate datetime NULL
);
CREATE INDEX ix_tbCashAssessment_Refnum ON tbCashAssessment (Refnum);
CREATE INDEX ix_tbCashAssessment_PatientName ON tbCashAssessment (PatientName);
GO

-- The reports of a period find the cash patients by their admission or visit.
CREATE INDEX ix_tbCashAssessment_IdNum ON tbCashAssessment (IdNum);
GO
