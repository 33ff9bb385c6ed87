-- The hospital's master files: departments, prices, rooms, doctors, companies and other code lists.
USE BUILD_FILE;
GO

-- Departments. One with a LocationID is stock-tracked; its StockCardRevenueID is 'PH' (medicines) or 'CS' (supplies).
CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(20) NOT NULL PRIMARY KEY,
    Revenue varchar(200) NULL,
    WithItems varchar(1) NOT NULL DEFAULT 'Y',
    LocationID varchar(20) NULL,
    StockCardRevenueID varchar(20) NULL,
    KidneyActive varchar(1) NOT NULL DEFAULT 'Y' -- offered in the unit's list of departments
);
GO

-- The price list: RateA to RateI by room class (RateH is also the flat HMO price), HMORateA to HMORateJ for HMO
-- members. Unrestricted '0' bars a service from charge entry.
CREATE TABLE tbCoOtherRevenue (
    OtherSectionID varchar(20) NOT NULL,
    OtherRevenueID varchar(20) NOT NULL,
    OtherRevenue varchar(200) NULL,
    FixRate varchar(1) NULL,
    Unrestricted varchar(1) NULL,
    RateA money NULL, RateB money NULL, RateC money NULL, RateD money NULL, RateE money NULL, RateF money NULL,
    RateG money NULL, RateH money NULL, RateI money NULL, ICURate money NULL,
    HMORateA money NULL, HMORateB money NULL, HMORateC money NULL, HMORateD money NULL, HMORateE money NULL,
    HMORateF money NULL, HMORateG money NULL, HMORateH money NULL, HMORateI money NULL, HMORateJ money NULL,
    HMOICURate money NULL,
    PRIMARY KEY (OtherSectionID, OtherRevenueID)
);
GO

CREATE TABLE tbCoRoomClass (
    RoomClassID varchar(10) NOT NULL PRIMARY KEY,
    RoomClass varchar(100) NULL
);
GO

CREATE TABLE tbCoRoom (
    RoomID varchar(20) NOT NULL PRIMARY KEY,
    RoomClassID varchar(10) NULL,
    StationID varchar(20) NULL,
    RoomRate money NULL
);
GO

-- The nursing stations that the rooms belong to.
CREATE TABLE tbCoStation (
    StationID varchar(20) NOT NULL PRIMARY KEY,
    Station varchar(100) NULL
);
GO

CREATE TABLE tbCoDoctor (
    DoctorID varchar(20) NOT NULL PRIMARY KEY,
    LastName varchar(200) NULL,
    FirstName varchar(200) NULL,
    MiddleName varchar(200) NULL
);
GO

-- Company and HMO accounts. The markups are percentages; isSpecial 1 or 9 prices exam requests in class F.
CREATE TABLE tbCoCompany (
    AccountNum varchar(20) NOT NULL PRIMARY KEY,
    Company varchar(200) NULL,
    IsHMO bit NOT NULL DEFAULT 0,
    isSpecial int NOT NULL DEFAULT 0,
    MarkupIn float NULL,
    MarkupOut float NULL
);
GO

CREATE TABLE tbCoAddress (
    ZipCode varchar(20) NOT NULL PRIMARY KEY,
    Town varchar(100) NULL,
    Province varchar(100) NULL
);
GO

CREATE TABLE tbCoReligion (
    ReligionID varchar(20) NOT NULL PRIMARY KEY,
    Religion varchar(100) NULL
);
GO

CREATE TABLE tbCoNationality (
    NationalityID varchar(20) NOT NULL PRIMARY KEY,
    Nationality varchar(100) NULL
);
GO

CREATE TABLE tbCoCivilStatus (
    CivilStatusID varchar(10) NOT NULL PRIMARY KEY,
    CivilStatus varchar(50) NULL
);
GO

-- Frequency is the number of doses a day, which becomes the quantity of a drug line.
CREATE TABLE tbCoDosage (
    DosageID varchar(20) NOT NULL PRIMARY KEY,
    Dosage varchar(100) NULL,
    Frequency int NULL
);
GO

-- A fixed holiday falls on the same day every year.
CREATE TABLE tbCoHolidays (
    HolidayID int NOT NULL IDENTITY(1,1) PRIMARY KEY,
    HolidayDate datetime NOT NULL,
    Holiday varchar(100) NULL,
    isFixed bit NOT NULL DEFAULT 0
);
GO

CREATE TABLE tbCoLabExam (
    LabExamID varchar(20) NOT NULL PRIMARY KEY,
    LabExam varchar(200) NULL,
    LabSectionID varchar(20) NULL,
    RateA money NULL,
    RateG money NULL
);
GO

CREATE TABLE tbCoLabSpecimen (
    SpecimenID varchar(20) NOT NULL PRIMARY KEY,
    Specimen varchar(100) NULL
);
GO

CREATE TABLE tbCoLabSpecimenExam (
    LabExamID varchar(20) NOT NULL,
    SpecimenID varchar(20) NOT NULL,
    PRIMARY KEY (LabExamID, SpecimenID)
);
GO

-- The exams that the nursing stations request, by department; their prices are the department's rates in
-- tbCoOtherRevenue. Common ones are on the chart's short lists; Status "A" is active.
CREATE TABLE tbCoNurseExam (
    RevenueID varchar(20) NOT NULL,
    Code varchar(20) NOT NULL,
    Description varchar(200) NULL,
    SectionCode varchar(20) NULL,
    Status varchar(1) NULL,
    Common varchar(1) NULL,
    PRIMARY KEY (RevenueID, Code)
);
GO

-- The departments whose exams the nursing stations request through their own windows.
CREATE TABLE tbCoNurseDepartment (
    RevenueID varchar(20) NOT NULL PRIMARY KEY,
    ItemName varchar(200) NULL
);
GO

-- The kitchen's diets.
CREATE TABLE tbCoDiet (
    DietID varchar(20) NOT NULL PRIMARY KEY,
    Diet varchar(100) NULL,
    Remarks varchar(max) NULL
);
GO

-- The ICD-10 codes of diagnoses.
CREATE TABLE tbCoICD10 (
    ICDCode varchar(20) NOT NULL PRIMARY KEY,
    Diagnosis varchar(300) NULL
);
GO

-- The exams of the imaging, pulmonary, rehabilitation, audiometry, nuclear and heart-station sections, by the
-- department code they are assessed under. The laboratory's are in tbCoLabExam.
CREATE TABLE tbCoExam (
    RevenueID varchar(20) NOT NULL,
    ExamID varchar(20) NOT NULL,
    Exam varchar(200) NULL,
    RateA money NULL,
    RateG money NULL,
    PRIMARY KEY (RevenueID, ExamID)
);
GO
