-- The requests that the imaging sections receive.
USE RADIOLOGY;
GO

CREATE TABLE tbRadioRequest (
    RequestID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    SectionID varchar(20) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    RoomID varchar(20) NULL,
    DoctorID varchar(50) NULL,
    UserID varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_tbRadioRequest_IdNum ON tbRadioRequest (IdNum);
GO

-- The readings of the imaging sections: x-ray (XR), ultrasound (UL), CT scan (CT) and nuclear medicine (NU).
-- TransNum is the section's own number of the examination; RequestNum and ItemID are those of the request it answers.
-- The interpretation is kept as the section typed it, in rich text or plain.
CREATE TABLE tbRadioResult (
    ResultID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    SectionID varchar(20) NOT NULL,
    TransNum varchar(20) NULL,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RequestNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    ItemID varchar(20) NULL,
    ExamName varchar(200) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    RadiologistID varchar(20) NULL,
    Interpretation varchar(max) NULL
);
CREATE INDEX ix_tbRadioResult_HospNum ON tbRadioResult (HospNum, SectionID);
CREATE INDEX ix_tbRadioResult_IdNum ON tbRadioResult (IdNum, SectionID);
CREATE INDEX ix_tbRadioResult_TransNum ON tbRadioResult (TransNum);
GO
