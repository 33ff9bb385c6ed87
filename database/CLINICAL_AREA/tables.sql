-- The audit trail, the hospital's slip counters and the pulmonary section's requests.
USE CLINICAL_AREA;
GO

CREATE TABLE tbUserLogs (
    LogID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    DepartmentID varchar(20) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    Remarks varchar(max) NULL
);
CREATE INDEX ix_tbUserLogs_TransDate ON tbUserLogs (TransDate);
GO

-- The next in-patient and out-patient slip number of each department.
CREATE TABLE tbChargeSlipSetUp (
    DepartmentCode varchar(20) NOT NULL PRIMARY KEY,
    IPDSlip int NULL,
    OPDSlip int NULL
);
GO

-- One row: the next pulmonary request number.
CREATE TABLE tbPulmoCounter (
    RequestNum int NOT NULL
);
GO

CREATE TABLE tbPulmoRequest (
    RequestID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    RequestNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    PatientType varchar(1) NULL,
    DoctorID varchar(50) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbPulmoRequest_IdNum ON tbPulmoRequest (IdNum);
GO
