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
