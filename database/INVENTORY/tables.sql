-- Drugs and supplies, their stock at each location, and the stock card.
USE INVENTORY;
GO

-- InventoryType is 'P' for a pharmacy and 'C' for central supplies.
CREATE TABLE tbInvLocation (
    LocationID varchar(20) NOT NULL PRIMARY KEY,
    Location varchar(100) NULL,
    InventoryType varchar(1) NULL
);
GO

-- An item with a ClassificationType is checked against the national formulary (IsPNF).
CREATE TABLE tbInvMaster (
    ItemID varchar(20) NOT NULL PRIMARY KEY,
    ItemName varchar(200) NULL,
    GenericName varchar(200) NULL,
    Unit varchar(20) NULL,
    ClassificationType varchar(20) NULL,
    IsPNF bit NOT NULL DEFAULT 0,
    -- What the request and return windows show and check: the strength or form, an inactive item (1), and the
    -- therapeutic class; ClassificationCode 'I' names the class on a credit memo.
    Description varchar(200) NULL,
    Status bit NULL,
    ClassificationCode varchar(10) NULL,
    Classification varchar(100) NULL
);
GO

CREATE TABLE tbInvent (
    LocationID varchar(20) NOT NULL,
    ItemID varchar(20) NOT NULL,
    OpeningBalance float NOT NULL DEFAULT 0,
    OnHand float NULL,
    SellingPriceIn money NULL,
    SellingPriceOut money NULL,
    PRIMARY KEY (LocationID, ItemID)
);
GO

-- Issues to patients are positive and reversals negative. RevenueID is the stock type ('PH' or 'CS') and DepartmentID
-- the department charged. The windows write PackageID to all of an item's rows on a slip at once, so LinePackageID
-- keeps the package of each row itself. IsCovered and IsReversed are as in HEMODIALYSIS..tbKidneyCharges. The
-- pharmacy and the supply room post rows here too, and write none of these three: a row without them was charged
-- alone and is not reversed.
CREATE TABLE tbInvStockCard (
    SequenceNumber int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IdNum varchar(20) NULL,
    RefNum varchar(20) NULL,
    TransDate datetime NOT NULL DEFAULT GETDATE(),
    StationID varchar(20) NOT NULL DEFAULT 'KS',
    LocationID varchar(20) NULL,
    ItemID varchar(20) NULL,
    RevenueID varchar(20) NULL,
    MovementCode varchar(20) NULL,
    DepartmentID varchar(20) NULL,
    Quantity float NULL,
    Amount money NULL,
    Dosage varchar(50) NULL,
    PatientType varchar(1) NULL,
    RoomID varchar(20) NULL,
    DoctorID varchar(50) NULL,
    DoctorName varchar(max) NULL,
    UserID varchar(20) NULL,
    CreditMemoNum varchar(20) NULL,
    Remarks varchar(max) NULL,
    PackageID varchar(20) NULL,
    LinePackageID varchar(20) NULL,
    IsCovered bit NULL,
    IsReversed bit NULL
);
CREATE INDEX ix_tbInvStockCard_IdNum ON tbInvStockCard (IdNum, RefNum);
CREATE INDEX ix_tbInvStockCard_RefNum ON tbInvStockCard (RefNum, ItemID);
CREATE INDEX ix_tbInvStockCard_HospNum ON tbInvStockCard (HospNum, IdNum);
CREATE INDEX ix_tbInvStockCard_CreditMemoNum ON tbInvStockCard (CreditMemoNum);
GO

CREATE TABLE tbInvSwitch (
    IDKey varchar(10) NOT NULL PRIMARY KEY,
    KeyValue int NULL
);
GO

-- The lines of the credit memo that a user is printing.
CREATE TABLE tbInvCreditMemoPrint (
    PrintID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    UserID varchar(10) NULL,
    IdNum varchar(10) NULL,
    RefNum varchar(10) NULL,
    ChargeSlip varchar(10) NULL,
    Description varchar(90) NULL,
    Quantity float NULL,
    Amount money NULL,
    QtyIssued int NULL
);
GO

-- Generic names that a pharmacy request may name instead of a brand.
CREATE TABLE tbInvGeneric (
    GenericID varchar(20) NOT NULL PRIMARY KEY,
    GenericName varchar(200) NULL,
    ClassificationName varchar(100) NULL
);
GO

-- Returns of posted items, as the nursing stations request them. RevenueID is 'PC' for medicines and 'CC' for
-- supplies. A request is pending while its RecordStatus is empty; 'R' is revoked, 'P' processed by the pharmacy or
-- the supply room.
CREATE TABLE tbPharmaCommunication (
    CommunicationID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(20) NULL,
    IDNum varchar(20) NULL,
    RevenueID varchar(20) NULL,
    ItemID varchar(20) NULL,
    QtyIssued float NULL,
    Quantity float NULL,
    Amount money NULL,
    ChargeSlip varchar(20) NULL,
    CreditMemo varchar(20) NULL,
    Remarks varchar(max) NULL,
    UserID varchar(20) NULL,
    DepartmentID varchar(20) NULL,
    Reason varchar(max) NULL,
    RequestDate datetime NOT NULL DEFAULT GETDATE(),
    ProcessDate datetime NULL,
    RecordStatus varchar(1) NOT NULL DEFAULT '',
    isPosted bit NOT NULL DEFAULT 0
);
CREATE INDEX ix_tbPharmaCommunication_IDNum ON tbPharmaCommunication (IDNum, ChargeSlip, ItemID);
GO

-- Our own: the last credit-memo number given to a return. A single row.
CREATE TABLE tbClientCreditMemo (
    LastNumber int NULL
);
GO

-- The reports of a period read the stock card by date, and each item's card by date.
CREATE INDEX ix_tbInvStockCard_TransDate ON tbInvStockCard (TransDate);
CREATE INDEX ix_tbInvStockCard_Item ON tbInvStockCard (LocationID, ItemID, TransDate);
GO
