-- The membership types of the national health insurance.
USE MEDICARE;
GO

CREATE TABLE tbAdmPHICtable (
    PHICCode varchar(20) NOT NULL PRIMARY KEY,
    PHICDescription varchar(200) NULL,
    Member varchar(1) NULL,
    Status varchar(1) NULL,
    Sequence int NULL
);
GO
