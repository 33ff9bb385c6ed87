-- Grows the sample to a hospital's size: 200,000 persons, 10,000 listed registrations beside 30,000 discharged ones,
-- and 1,000,000 charge rows on 100,000 slips, each with its treatment and sheet, and a year of the requests, results,
-- assessments, returns, payments and charts that go with them. The sample's patients keep exactly their rows and have
-- no namesakes, so an action on one of them has the same result in both databases.
CREATE TABLE HEMODIALYSIS..tbNumber (n int NOT NULL PRIMARY KEY);
INSERT INTO HEMODIALYSIS..tbNumber (n) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9);
INSERT INTO HEMODIALYSIS..tbNumber (n)
SELECT a.n * 100 + b.n * 10 + c.n FROM tbNumber AS a CROSS JOIN tbNumber AS b CROSS JOIN tbNumber AS c
WHERE a.n + b.n > 0;
INSERT INTO HEMODIALYSIS..tbNumber (n)
SELECT a.n * 1000 + b.n FROM tbNumber AS a CROSS JOIN tbNumber AS b WHERE a.n BETWEEN 1 AND 199;

-- 8,000 last names of three syllables, in no order of the hospital numbers.
CREATE TABLE HEMODIALYSIS..tbName (n int NOT NULL PRIMARY KEY, Name varchar(20) NOT NULL);
INSERT INTO HEMODIALYSIS..tbName (n, Name)
SELECT n, CONCAT(SUBSTRING('ALBACADEESFEGOHIJALAMANOORPAQURESATOVIYA', n % 20 * 2 + 1, 2),
    SUBSTRING('BECIDOGULALIMENAPIRASETAVEZOBUCORINUMITE', n / 20 % 20 * 2 + 1, 2),
    SUBSTRING('NESRESDEZLANGANTOSRIOLESMARNDONGARTEDALSONYANBASCIOVARLLONTE', n / 400 * 3 + 1, 3))
FROM tbNumber WHERE n < 8000;

INSERT INTO PATIENT_DATA..tbMaster (
    HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, CivilStatus, HouseStreet, Barangay, ZipCode, CellNum,
    Occupation, SeniorCitizen
)
SELECT CONCAT(200000 + p.n, ''), (SELECT Name FROM tbName WHERE n = p.n * 7919 % 7993),
    (SELECT Name FROM tbName WHERE n = p.n * 31 % 499), (SELECT Name FROM tbName WHERE n = p.n * 613 % 8000),
    SUBSTRING('MF', p.n % 2 + 1, 1), DATEADD(day, -7300 - p.n % 14000, GETDATE()), CONCAT(20 + p.n % 14000 / 365, ''), '2',
    CONCAT(p.n % 400, ' NARRA ST.'), 'POBLACION', '9901', '09005550100', 'FARMER', 0
FROM tbNumber AS p WHERE p.n < 200000 - (SELECT COUNT(*) FROM PATIENT_DATA..tbMaster);

INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, BirthPlace, NationalityID, ReligionID)
SELECT HospNum, 'SAN AMARO', '1', '1' FROM PATIENT_DATA..tbMaster WHERE HospNum >= '200000';

-- 50,000 admissions, of which 500 are open.
INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmDate, DcrDate, RoomID, AccountNum, AttendingDr1)
SELECT CONCAT(300000 + n, ''), CONCAT(200001 + n * 3, ''), DATEADD(hour, n - 50000, GETDATE()),
    CASE WHEN n < 49500 THEN DATEADD(hour, n - 49900, GETDATE()) END, '201', CONCAT(200001 + n * 3, ''), '102'
FROM tbNumber WHERE n < 50000;

-- 40,000 visits, all registered. The open ones, with the sample's, make the list of 10,000.
INSERT INTO PATIENT_DATA..tbOutPatient (
    IdNum, HospNum, AdmDate, DcrDate, AccountNum, DoctorID1, OPDStatus, HemoNum, isHemodialysis
)
SELECT CONCAT(100000 + n, 'B'), CONCAT(200000 + n * 7919 % 199000, ''), DATEADD(hour, n - 40000, GETDATE()),
    CASE WHEN n < 30000 + (SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoMaster WHERE DcrDate IS NULL)
        THEN DATEADD(hour, n - 39990, GETDATE()) END,
    CONCAT(200000 + n * 7919 % 199000, ''), '101', 'H', CONCAT(100000 + n, ''), 1
FROM tbNumber WHERE n < 40000;

INSERT INTO HEMODIALYSIS..tbHemoMaster (
    HemoNum, HospNum, IdNum, PatientType, AdmDate, DcrDate, BillingDate, HospPlan, AccountNum, DoctorID, isHemoRegister,
    Claimant, UserID, ChiefComplaints, Diagnosis
)
SELECT HemoNum, HospNum, IdNum, 'O', AdmDate, DcrDate, DcrDate, 'C', AccountNum, DoctorID1, 'Y', 'N', '1001',
    'FOR MAINTENANCE DIALYSIS', 'END-STAGE RENAL DISEASE'
FROM PATIENT_DATA..tbOutPatient WHERE HospNum >= '200000' ORDER BY IdNum;

-- A slip has a treatment, five tests, a doctor's fee, two drugs and a supply.
CREATE TABLE HEMODIALYSIS..tbSlip (
    n int NOT NULL PRIMARY KEY, RefNum varchar(20), HospNum varchar(20), IdNum varchar(20), TransDate datetime
);
INSERT INTO HEMODIALYSIS..tbSlip (n, RefNum, HospNum, IdNum, TransDate)
SELECT s.n, CONCAT('C', 100000 + s.n, 'K'), o.HospNum, o.IdNum, o.AdmDate
FROM tbNumber AS s CROSS JOIN PATIENT_DATA..tbOutPatient AS o
WHERE s.n < 100000 AND o.IdNum = CONCAT(100000 + s.n * 2 / 5, 'B');

INSERT INTO HEMODIALYSIS..tbKidneyCharges (
    HospNum, IdNum, RefNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, ChargeType, PatientType, RoomID,
    DoctorID, DoctorName, UserID
)
SELECT s.HospNum, s.IdNum, s.RefNum, s.TransDate, CASE line.n WHEN 0 THEN 'HD' WHEN 6 THEN 'MD' ELSE 'LB' END,
    CASE line.n WHEN 0 THEN '101' WHEN 6 THEN CONCAT(101 + s.n % 2, '') ELSE '301' END,
    CASE line.n WHEN 0 THEN 'HEMODIALYSIS, NEW DIALYZER' WHEN 6 THEN 'PROFESSIONAL FEE' ELSE 'COMPLETE BLOOD COUNT' END,
    1, CASE line.n WHEN 0 THEN 2500 WHEN 6 THEN 800 ELSE 350 END, 'D', 'O', 'OPD', '101', 'Dr. RICARDO ALMEDA', '1002'
FROM tbSlip AS s CROSS JOIN tbNumber AS line WHERE line.n < 7;

INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount,
    Dosage, PatientType, RoomID, DoctorID, DoctorName, UserID, PackageID, LinePackageID
)
SELECT s.HospNum, s.IdNum, s.RefNum, s.TransDate, CASE WHEN line.n = 2 THEN '200' ELSE '199' END,
    CASE WHEN line.n = 2 THEN '8002' ELSE CONCAT(7001 + line.n, '') END, CASE WHEN line.n = 2 THEN 'CS' ELSE 'PH' END,
    CASE WHEN line.n = 2 THEN 'CS' ELSE 'PH' END, CASE WHEN line.n = 2 THEN 'KU' ELSE 'KM' END, 1,
    CASE WHEN line.n = 2 THEN 350 ELSE 180 END, 'OD', 'O', 'OPD', '101', 'Dr. RICARDO ALMEDA', '1002', '', ''
FROM tbSlip AS s CROSS JOIN tbNumber AS line WHERE line.n < 3;

INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (
    RequestNum, HospNum, IdNum, RefNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, PatientType, RoomID,
    UserID, IsTreatment, Recordstatus, ExamStatus
)
SELECT CASE WHEN line.n = 0 THEN CONCAT('HD', 100000 + s.n) ELSE '' END, s.HospNum, s.IdNum, s.RefNum, s.TransDate,
    CASE WHEN line.n = 0 THEN 'HD' ELSE 'KM' END, CASE WHEN line.n = 0 THEN '101' ELSE CONCAT(7000 + line.n, '') END,
    'HEMODIALYSIS, NEW DIALYZER', 1, 180, 'O', 'OPD', '1002', CASE WHEN line.n = 0 THEN 1 ELSE 0 END, 'R',
    CASE WHEN line.n = 0 THEN 'W' END
FROM tbSlip AS s CROSS JOIN tbNumber AS line WHERE line.n < 4;

INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (HospNum, IdNum, RequestNum, UserId, SavedDate, SheetVersion)
SELECT HospNum, IdNum, CONCAT('HD', 100000 + n), '1002', TransDate, 2 FROM tbSlip;

INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (
    RequestNum, HospNum, IdNum, RefNum, ItemID, EmployeeCode, SavedDate, PatientType, WT_Pre, WT_Post, NurseNote
)
SELECT CONCAT('HD', 100000 + n), HospNum, IdNum, RefNum, '101', '1002', TransDate, 'O', '61.8', '59.6',
    'Treatment tolerated well. No bleeding at the access site.'
FROM tbSlip;

INSERT INTO LABORATORY..tbLabMaster (HospNum, IdNum, RefNum, TransDate, ItemID, Amount, Quantity, RevenueID, UserID)
SELECT HospNum, IdNum, RefNum, TransDate, '301', 350, 1, 'LB', '1002' FROM tbSlip;

INSERT INTO CLINICAL_AREA..tbUserLogs (DepartmentID, UserID, TransDate, Remarks)
SELECT 'HD', '1002', TransDate,
    CONCAT(CASE WHEN n % 25 = 4 THEN 'Save Receivable Charges for Patient: ' ELSE 'Save Charges for Patient: ' END,
        HospNum, ' ( ', RefNum, ' - 101 ) ')
FROM tbSlip;

-- A year of payments and late charges: each visit's bill paid, its doctor's fee paid apart, and one slip in twenty-five
-- posted to the receivable of a visit already billed, of which billing was told.
INSERT INTO BILLING..tbBillPayment (HospNum, IdNum, ReceiptNum, TransDate, Amount)
SELECT HospNum, IdNum, CONCAT('OR', 200000 + n), DATEADD(hour, 1, TransDate), 5580 FROM tbSlip WHERE n % 5 IN (1, 4);
INSERT INTO BILLING..tbPFPayment (IdNum, DoctorID, ReceiptNum, TransDate, Amount)
SELECT IdNum, CONCAT(101 + n % 2, ''), CONCAT('PF', 200000 + n), DATEADD(hour, 1, TransDate), 800
FROM tbSlip WHERE n % 5 IN (1, 4);
INSERT INTO BILLING..tbReceivableChange (IdNum, Flag, ChangedAt)
SELECT IdNum, '0', TransDate FROM tbSlip WHERE n % 25 = 4;

INSERT INTO HEMODIALYSIS..tbHemo_UserLogin (LogSequence, EmployeeID, Remarks, LogInDate, LogOutDate)
SELECT 1000 + n, CONCAT(1001 + n % 3, ''), 'Exit program', TransDate, TransDate FROM tbSlip WHERE n < 20000;

-- A year of results, in proportion to the requests of a hospital this size: three tests of every slip's blood count,
-- and the readings of the other departments, spread over the patients of the slips. Each reading is of a typical
-- length, in rich text.
INSERT INTO LABORATORY..tbLabResult (
    HospNum, IdNum, RequestNum, ItemID, Reference, SectionName, LabExamID, LabExam, Result, Unit, NormalValue,
    ResultDate, Pathologist, MedTech
)
SELECT s.HospNum, s.IdNum, CONCAT('HD', 300000 + s.n), '301', CONCAT('L', 100000 + s.n),
    CASE WHEN test.n = 2 THEN 'BLOOD CHEMISTRY' ELSE 'HEMATOLOGY' END,
    SUBSTRING('HGBHCTCRE', test.n * 3 + 1, 3),
    CASE test.n WHEN 0 THEN 'HEMOGLOBIN' WHEN 1 THEN 'HEMATOCRIT' ELSE 'CREATININE' END,
    CONCAT(5 + s.n % 7, '.', s.n % 10), 'g/dL', '12.0 - 16.0 g/dL', DATEADD(hour, 2 + test.n, s.TransDate),
    'DR. LEONORA BASA', 'CARMELA RIVAS, RMT'
FROM tbSlip AS s CROSS JOIN tbNumber AS test WHERE test.n < 3;

INSERT INTO RADIOLOGY..tbRadioResult (
    SectionID, TransNum, HospNum, IdNum, RequestNum, RefNum, ItemID, ExamName, TransDate, ResultDate, RadiologistID,
    Interpretation
)
SELECT CASE WHEN s.n % 100 < 20 THEN 'XR' WHEN s.n % 100 < 25 THEN 'UL' WHEN s.n % 100 < 27 THEN 'CT' ELSE 'NU' END,
    CONCAT('R', 100000 + s.n), s.HospNum, s.IdNum, CONCAT('HD', 400000 + s.n), s.RefNum, '401', 'CHEST PA',
    s.TransDate, DATEADD(hour, 3, s.TransDate), '103',
    CONCAT('{\rtf1\ansi\deff0\pard {\b FINDINGS:} The lung fields are clear. The heart is not enlarged. ',
        'The costophrenic angles are sharp and the bony thorax is intact.\par {\b IMPRESSION:} Normal chest, ',
        'reading ', s.n, '.\par }')
FROM tbSlip AS s WHERE s.n % 100 < 28;

INSERT INTO STATION..tbPulmoResult (
    TransNum, HospNum, IdNum, RequestNum, ItemID, ExamName, TransDate, ResultDate, DoctorID, Interpretation
)
SELECT CONCAT('P', 100000 + s.n), s.HospNum, s.IdNum, CONCAT('HD', 500000 + s.n), '601', 'ARTERIAL BLOOD GAS',
    s.TransDate, DATEADD(hour, 1, s.TransDate), '103', 'Compensated metabolic acidosis.'
FROM tbSlip AS s WHERE s.n % 50 = 1;

INSERT INTO STATION..tbHeartResult (
    HospNum, IdNum, RequestNum, ItemID, ExamName, TransDate, ResultDate, Form, AttendingDrID, CardiologistID
)
SELECT s.HospNum, s.IdNum, CONCAT('HD', 600000 + s.n), '901', 'ECG, 12 LEADS', s.TransDate,
    DATEADD(hour, 2, s.TransDate), 'E', '102', '103'
FROM tbSlip AS s WHERE s.n % 20 = 2;

INSERT INTO STATION..tbRehabResult (
    HospNum, IdNum, RefNum, RequestNum, ItemID, ExamName, ResultDate, Result, InitialEvaluation, Endorsement
)
SELECT s.HospNum, s.IdNum, CONCAT('PT', 100000 + s.n), CONCAT('HD', 700000 + s.n), '701', 'PHYSICAL THERAPY EVALUATION',
    DATEADD(hour, 4, s.TransDate), 'Fair standing balance.', 'Generalized weakness.', 'Daily ambulation.'
FROM tbSlip AS s WHERE s.n % 50 = 3;

-- A year of the pharmacy's and the supply room's part: each slip has a medicine and a supply, each requested first
-- under a number, and one slip in twenty has its medicine returned under a credit memo. The supply room keeps twenty
-- more items, so that a request can have twenty lines.
INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Unit, IsPNF, Status)
SELECT CONCAT(8101 + n, ''), CONCAT('WARD SUPPLY ', 8101 + n), 'PIECE', 0, 0 FROM HEMODIALYSIS..tbNumber WHERE n < 20;
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OpeningBalance, OnHand, SellingPriceIn, SellingPriceOut)
SELECT '21', ItemID, 1000000, 1000000, 20, 18 FROM INVENTORY..tbInvMaster WHERE ItemName LIKE 'WARD SUPPLY %';

-- A hospital's formulary and supply list beside them: 1,000 more items in stock at the unit's two charging locations,
-- which the stock card and the stock on hand list though nothing moved.
INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, GenericName, Unit, IsPNF, Status)
SELECT CONCAT(20000 + n, ''), CONCAT((SELECT Name FROM tbName WHERE n = i.n * 13 % 8000), ' ', 5 + n % 50, ' MG'),
    CONCAT('FORMULARY ', n), CASE WHEN n % 2 = 0 THEN 'TABLET' ELSE 'PIECE' END, 0, 0
FROM HEMODIALYSIS..tbNumber AS i WHERE n < 1000;
INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OpeningBalance, OnHand, SellingPriceIn, SellingPriceOut)
SELECT CASE WHEN CAST(ItemID AS int) % 2 = 0 THEN '199' ELSE '200' END, ItemID, 500, 500, 12.5, 11.25
FROM INVENTORY..tbInvMaster WHERE GenericName LIKE 'FORMULARY %';

INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, RecordStatus, UserID,
    PatientType, Amount, Dosage, DoctorID, Remarks, StationID, IsMedicine, IsGeneric
)
SELECT CONCAT('HD', 1000000 + s.n * 2 + line.n), s.HospNum, s.IdNum, CASE WHEN line.n = 0 THEN 'PH' ELSE 'CS' END,
    CASE WHEN line.n = 0 THEN '7003' ELSE '8003' END,
    CASE WHEN line.n = 0 THEN 'SALINEX 1 L BOTTLE' ELSE 'FISTULA NEEDLE 16G' END, 2, s.TransDate, 'P', '1002', 'O',
    CASE WHEN line.n = 0 THEN 180 ELSE 90 END, CASE WHEN line.n = 0 THEN 'OD' ELSE '' END, '101', '', 'KS',
    CASE WHEN line.n = 0 THEN 'Y' ELSE 'N' END, '0'
FROM HEMODIALYSIS..tbSlip AS s CROSS JOIN HEMODIALYSIS..tbNumber AS line WHERE line.n < 2;
UPDATE HEMODIALYSIS..tbNurseHemoSlip SET RequestNum = 1300000;

INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount,
    Dosage, PatientType, RoomID, DoctorID, UserID, PackageID, LinePackageID
)
SELECT s.HospNum, s.IdNum, s.RefNum, s.TransDate, CASE WHEN line.n = 0 THEN '20' ELSE '21' END,
    CASE WHEN line.n = 0 THEN '7003' ELSE '8003' END, CASE WHEN line.n = 0 THEN 'PH' ELSE 'CS' END, '',
    CASE WHEN line.n = 0 THEN 'KM' ELSE 'KU' END, 2, CASE WHEN line.n = 0 THEN 180 ELSE 90 END,
    CASE WHEN line.n = 0 THEN 'OD' ELSE '' END, 'O', 'OPD', '101', '1001', '', ''
FROM HEMODIALYSIS..tbSlip AS s CROSS JOIN HEMODIALYSIS..tbNumber AS line WHERE line.n < 2;

INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount,
    PatientType, RoomID, UserID, CreditMemoNum, Remarks
)
SELECT HospNum, IdNum, RefNum, TransDate, '20', '7003', 'PH', 'R', 'KM', -1, -90, 'O', 'OPD', '1001',
    CONCAT(100000 + n / 20, ''), 'EXCESS QUANTITY'
FROM HEMODIALYSIS..tbSlip WHERE n % 20 = 0;
INSERT INTO INVENTORY..tbPharmaCommunication (
    HospNum, IDNum, RevenueID, ItemID, QtyIssued, Quantity, Amount, ChargeSlip, CreditMemo, Remarks, UserID,
    DepartmentID, Reason, RequestDate, ProcessDate, RecordStatus, isPosted
)
SELECT HospNum, IdNum, 'PC', '7003', 2, 1, 90, RefNum, CONCAT(100000 + n / 20, ''), '', '1002', 'KS',
    'EXCESS QUANTITY', TransDate, TransDate, 'P', 1
FROM HEMODIALYSIS..tbSlip WHERE n % 20 = 0;
INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, TransDate)
SELECT IdNum, 'PC', '7003', 90, '1002', 1, CONCAT(100000 + n / 20, ''), 'EXCESS QUANTITY', TransDate
FROM HEMODIALYSIS..tbSlip WHERE n % 20 = 0;
UPDATE INVENTORY..tbClientCreditMemo SET LastNumber = 110000;
-- The five-line return that is sent again and again finds each of its items still standing on its slip.
INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount,
    Dosage, PatientType, RoomID, DoctorID, UserID, PackageID, LinePackageID
)
SELECT '100005', '20002', 'C2001K', DATEADD(day, -30, GETDATE()), '20', CONCAT(7001 + n, ''), 'PH', '', 'KM', 1000, 200000,
    'OD', 'I', 'ICU1', '101', '1001', '', ''
FROM HEMODIALYSIS..tbNumber WHERE n < 5;

-- A year of cash assessments, 30,000 of three lines each: one in ten revoked, one in twenty unpaid, the others paid.
INSERT INTO BILLING..tbCashAssessment (
    Refnum, PatientName, ItemID, RevenueID, Description, Quantity, Amount, RequestDept, UserID, IdNum, HospNum, DoctorID,
    DoctorName, SpecimenID, PackageCode, TransDate, Remarks, ORNumber, Status
)
SELECT CONCAT('KS', 10000 + a.n), CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName),
    CASE line.n WHEN 0 THEN '401' WHEN 1 THEN '301' ELSE '202' END, CASE line.n WHEN 0 THEN 'XR' WHEN 1 THEN 'LB' ELSE 'KS' END,
    CASE line.n WHEN 0 THEN 'CHEST PA' WHEN 1 THEN 'COMPLETE BLOOD COUNT' ELSE 'OXYGEN, PER HOUR' END, 1,
    CASE line.n WHEN 0 THEN 450 WHEN 1 THEN 350 ELSE 150 END, 'KS', '1001', o.IdNum, o.HospNum, '101',
    'DR. ALMEDA, RICARDO TAN', '', '', DATEADD(minute, a.n * 17 - 525600, GETDATE()), '',
    CASE WHEN a.n % 10 = 0 OR a.n % 20 = 1 THEN NULL ELSE CONCAT('OR', 100000 + a.n) END,
    CASE WHEN a.n % 10 = 0 THEN 'R' END
FROM HEMODIALYSIS..tbNumber AS a
CROSS JOIN HEMODIALYSIS..tbNumber AS line
INNER JOIN PATIENT_DATA..tbOutPatient AS o ON o.IdNum = CONCAT(100000 + a.n * 4 / 3, 'B')
INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = o.HospNum
WHERE a.n < 30000 AND line.n < 3;
-- Exam requests: 2,000 exams of the nine departments beside the sample's, a quarter of them common and a tenth not
-- active, and 200,000 requests of the admissions in every state.
INSERT INTO BUILD_FILE..tbCoNurseExam (RevenueID, Code, Description, SectionCode, Status, Common)
SELECT SUBSTRING('LBXRUSPTCTPAAUNUHS', e.n % 9 * 2 + 1, 2), CONCAT(10000 + e.n, ''),
    CONCAT((SELECT Name FROM tbName WHERE n = e.n * 7 % 8000), ' PANEL'), 'CHE',
    CASE WHEN e.n % 10 = 0 THEN 'I' ELSE 'A' END, CASE WHEN e.n % 4 = 0 THEN 'Y' ELSE 'N' END
FROM tbNumber AS e WHERE e.n < 2000;

INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, ProcessDate, RecordStatus,
    UserID, ProcessedBy, ResultDate, ResultBy, IsStat
)
SELECT CONCAT('HD', 500000 + n / 2), CONCAT(200001 + n % 50000 * 3, ''), CONCAT(300000 + n % 50000, ''),
    SUBSTRING('LBXRUS', n % 3 * 2 + 1, 2), CONCAT(10000 + n % 2000, ''), 'REQUESTED EXAM', 1,
    DATEADD(minute, n - 200000, GETDATE()), CASE WHEN n % 4 > 0 THEN DATEADD(minute, n - 199000, GETDATE()) END,
    CASE WHEN n % 4 = 0 THEN NULL WHEN n % 9 = 0 THEN 'C' ELSE 'P' END, '1002',
    CASE WHEN n % 4 > 0 THEN '3001' END, CASE WHEN n % 4 = 3 THEN DATEADD(minute, n - 198000, GETDATE()) END,
    CASE WHEN n % 4 = 3 THEN '3002' END, 'N'
FROM tbNumber WHERE n < 200000;

-- The nurses' charts of a year: three readings of vital signs for each treatment, a profile, history, diet, two
-- medicines and a saved summary for each admission, and the particulars and allergies of every admitted person.
INSERT INTO STATION..tbNurseVitalSigns (IdNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
    UserID)
SELECT s.IdNum, DATEADD(hour, r.n, s.TransDate), '140/90', '36.80', '82', '18', '1002'
FROM tbSlip AS s CROSS JOIN tbNumber AS r WHERE r.n < 3;

INSERT INTO PATIENT_DATA..tbVisitChart (IdNum, AdmittingDiagnosis, AdmittingImpression, HowAdmitted, AttendingDr2,
    AdmittingDr)
SELECT IdNum, 'CKD STAGE 5', 'UREMIA', 'WALK-IN', '101', '103' FROM PATIENT_DATA..tbPatient WHERE IdNum >= '300000';

INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID)
SELECT IdNum, 'D02' FROM PATIENT_DATA..tbPatient WHERE IdNum >= '300000';

INSERT INTO PATIENT_DATA..tbMasterChart (HospNum, BloodType, SpouseName, FatherName, MotherName, Allergy1, Allergy2)
SELECT DISTINCT HospNum, 'O+', 'MARIA', 'JOSE', 'ANA', 'F1', 'M2' FROM PATIENT_DATA..tbPatient WHERE IdNum >= '300000';

INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, Others)
SELECT DISTINCT HospNum, 'F3', 'O2', 'LATEX' FROM PATIENT_DATA..tbPatient WHERE IdNum >= '300000';

INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, briefhistory, PEskin, PEthorax, PH1, PH2, FH1, PSH1, TransDate,
    UserID)
SELECT HospNum, IdNum, 'Hypertensive; on maintenance dialysis.', 'Pale', 'Clear breath sounds', '1', '12', '3', '1',
    AdmDate, '1002'
FROM PATIENT_DATA..tbPatient WHERE IdNum >= '300000';

INSERT INTO STATION..tbNurseMedication (IdNum, TransDate, DrugName, Dosage, Quantity)
SELECT p.IdNum, DATEADD(hour, m.n, p.AdmDate), CASE WHEN m.n = 0 THEN 'EPOETIN ALFA 4,000 IU' ELSE 'CALCIUM CARBONATE' END,
    'OD', '1'
FROM PATIENT_DATA..tbPatient AS p CROSS JOIN tbNumber AS m WHERE p.IdNum >= '300000' AND m.n < 2;

INSERT INTO HEMODIALYSIS..tbHemoSummaryMeds (IdNum, DateOrdered, DrugName, Dosage, Frequency, DrugDate, RowNum)
SELECT p.IdNum, CONVERT(varchar(10), p.AdmDate, 101), 'EPOETIN ALFA 4,000 IU', '1 VIAL', 'WEEKLY',
    CONVERT(varchar(10), p.AdmDate, 101), CONCAT(' ', m.n + 1)
FROM PATIENT_DATA..tbPatient AS p CROSS JOIN tbNumber AS m WHERE p.IdNum >= '300000' AND m.n < 2;

-- A cancelled drug on one slip in fifty, with its reason.
INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, TransDate, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount,
    Dosage, PatientType, RoomID, DoctorID, DoctorName, UserID, PackageID, LinePackageID, Remarks
)
SELECT s.HospNum, s.IdNum, s.RefNum, s.TransDate, '199', '7001', 'PH', 'D', 'KM', -1, -180, 'OD', 'O', 'OPD', '101',
    'Dr. RICARDO ALMEDA', '1001', '', '', 'EXCESS QUANTITY'
FROM tbSlip AS s WHERE s.n % 50 = 0;
