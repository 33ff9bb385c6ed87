-- The requests that the laboratory receives.
USE LABORATORY;
GO

CREATE TABLE tbLabMaster (
    RequestID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    RoomID varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(max) NULL,
    LocationID varchar(20) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbLabMaster_IdNum ON tbLabMaster (IdNum);
GO

-- The lines of the laboratory request forms that the nursing stations print, by the user who wrote them.
CREATE TABLE tbLabRequestForm (
    LineID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    RequestType varchar(10) NULL,
    IdNum varchar(20) NULL,
    ExamID varchar(20) NULL,
    SpecimenID varchar(20) NULL,
    UserID varchar(20) NULL,
    SectionID varchar(20) NULL,
    RequestedBy varchar(20) NULL,
    Priority varchar(10) NULL,
    AccountNum varchar(50) NULL,
    RequestNum varchar(20) NULL,
    DoctorID varchar(50) NULL,
    TransDateTime datetime NULL,
    EncodedBy varchar(20) NULL
);
CREATE INDEX ix_tbLabRequestForm_IdNum ON tbLabRequestForm (IdNum);
GO
