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

-- One row for each test resulted: the tests of a request, under the request number and the item requested.
-- Reference is the laboratory's number of the specimen's work-up. Result holds a number for most tests and a text
-- for some (a culture's "NO GROWTH"); NormalValue and Unit are those that the laboratory printed with it.
CREATE TABLE tbLabResult (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    Reference varchar(20) NULL,
    SectionName varchar(100) NULL,
    LabExamID varchar(20) NULL,
    LabExam varchar(200) NULL,
    Result varchar(100) NULL,
    Unit varchar(50) NULL,
    NormalValue varchar(200) NULL,
    ResultDate datetime NULL,
    Pathologist varchar(200) NULL,
    MedTech varchar(200) NULL
);
CREATE INDEX ix_tbLabResult_IdNum ON tbLabResult (IdNum, ResultDate);
CREATE INDEX ix_tbLabResult_RequestNum ON tbLabResult (RequestNum);
GO
