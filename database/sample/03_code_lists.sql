-- Rooms, doctors, accounts and the short code lists.
INSERT INTO BUILD_FILE..tbCoRoomClass (RoomClassID, RoomClass) VALUES
('A', 'WARD'), ('B', 'SEMI-PRIVATE'), ('C', 'PRIVATE'), ('D', 'SUITE'), ('E', 'INTENSIVE CARE'), ('J', 'ISOLATION');

INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, StationID, RoomRate) VALUES
('101', 'A', 'ST1', 900), ('201', 'B', 'ST2', 1500), ('202', 'B', 'ST2', 1500), ('301', 'C', 'ST3', 2400),
('401', 'D', 'ST4', 4200), ('ICU1', 'E', 'ICU', 5500), ('ISO1', 'J', 'ST1', 3000);

INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES
('101', 'ALMEDA', 'RICARDO', 'TAN'), ('102', 'CASTAÑEDA', 'BEATRIZ', 'ONG'), ('103', 'ALONZO', 'MIGUEL', 'SY'),
('104', 'D''SOUZA', 'IRENE', 'PAZ');

INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, IsHMO, MarkupIn, MarkupOut) VALUES
('HMO1', 'KALINGA CARE HEALTH PLAN', 1, 0, 0),
('VA', 'VETERANS ASSISTANCE FUND', 1, 15, 10),
('CO01', 'LUNTIAN SUGAR MILLS', 0, 0, 0);

INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES
('9901', 'SAN AMARO', 'LUNTIAN'), ('9902', 'SANTA BRIGIDA', 'LUNTIAN'), ('9903', 'MALINAW', 'LUNTIAN'),
('9910', 'LAS CABAÑAS', 'SILANGAN'), ('9911', 'PUERTO ALON', 'SILANGAN');

INSERT INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES
('1', 'ROMAN CATHOLIC'), ('2', 'PROTESTANT'), ('3', 'ISLAM'), ('4', 'BUDDHIST'), ('5', 'NONE');

INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality) VALUES
('1', 'FILIPINO'), ('2', 'AMERICAN'), ('3', 'CHINESE'), ('4', 'JAPANESE');

INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES
('0', 'Child'), ('1', 'Single'), ('2', 'Married'), ('3', 'Widow'), ('4', 'Separated'), ('5', 'Divorced');

INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES
('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3), ('QID', 'FOUR TIMES A DAY', 4),
('PRN', 'AS NEEDED', 1);

INSERT INTO BUILD_FILE..tbCoHolidays (HolidayDate, Holiday, isFixed) VALUES
(DATEADD(day, 45, GETDATE()), 'SAN AMARO FOUNDATION DAY', 0);

INSERT INTO PATIENT_DATA..tbAdmResult (ResultID, Result, Status) VALUES
('1', 'Recovered', 1), ('2', 'Improved', 1), ('3', 'Unimproved', 1), ('4', 'Died', 1), ('5', 'Undiagnosed', 0);

INSERT INTO PATIENT_DATA..tbAdmDisposition (DispositionID, Disposition, Status) VALUES
('1', 'Discharged', 1), ('2', 'Transferred', 1), ('3', 'Home Against Advice', 1), ('4', 'Absconded', 1),
('5', 'Expired', 1);

INSERT INTO MEDICARE..tbAdmPHICtable (PHICCode, PHICDescription, Member, Status, Sequence) VALUES
('PM', 'PRIVATE EMPLOYEE MEMBER', 'Y', '1', 1), ('PD', 'PRIVATE EMPLOYEE DEPENDENT', 'N', '1', 2),
('GM', 'GOVERNMENT EMPLOYEE MEMBER', 'Y', '1', 3), ('GD', 'GOVERNMENT EMPLOYEE DEPENDENT', 'N', '1', 4),
('SE', 'SELF-EMPLOYED', 'Y', '1', 5), ('SC', 'SENIOR CITIZEN', 'Y', '1', 6), ('XX', 'DISCONTINUED PLAN', 'Y', '0', 7);

INSERT INTO STATION..tbNurseRemarks (RemarkID, RemarkGroup, Remarks) VALUES
(1, 7, 'DISCONTINUED BY THE DOCTOR'), (2, 7, 'WRONG ITEM POSTED'), (3, 7, 'EXCESS QUANTITY'),
(4, 7, 'PATIENT BROUGHT OWN SUPPLY');

INSERT INTO HEMODIALYSIS..tbHemoMachine (Code, Description, Status) VALUES
('1', 'BAY 1 MACHINE', 1), ('2', 'BAY 2 MACHINE', 1), ('3', 'ISOLATION MACHINE', 1), ('4', 'PORTABLE MACHINE', 0);
