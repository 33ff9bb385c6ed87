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
