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
