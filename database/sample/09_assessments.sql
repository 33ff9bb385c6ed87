-- Cash assessments: the exams' rates, the stat mark-ups, a fixed holiday, the counter, saved assessments and the charge
-- requests that may be cancelled.
UPDATE HEMODIALYSIS..tbHemo_settings SET StatAndWeekendRate = 20, StatAndAfterFivePmRate = 30;

INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue, WithItems, LocationID, StockCardRevenueID, KidneyActive)
VALUES ('PH', 'PHARMACY', 'Y', '199', 'PH', 'Y'), ('CS', 'CENTRAL SUPPLY', 'Y', '200', 'CS', 'Y'),
('HS', 'HEART STATION', 'Y', NULL, NULL, 'Y'), ('OR', 'OPERATING ROOM', 'Y', NULL, NULL, 'N');

-- RateG is the rate of the hospital's own employees and dependents.
UPDATE BUILD_FILE..tbCoLabExam SET RateA = CASE LabExamID WHEN '301' THEN 350 WHEN '302' THEN 280 WHEN '303' THEN 320
    ELSE 1100 END;
UPDATE BUILD_FILE..tbCoLabExam SET RateG = ROUND(RateA * 0.9, 2);

INSERT INTO BUILD_FILE..tbCoExam (RevenueID, ExamID, Exam, RateA, RateG) VALUES
('XR', '401', 'CHEST PA', 450, 400),
('XR', '402', 'SKULL AP/LATERAL', 0, 380),
('US', '501', 'KIDNEY AND BLADDER ULTRASOUND', 1300, 1200),
('CT', '551', 'ABDOMEN, PLAIN', 6500, 6000),
('PA', '601', 'ARTERIAL BLOOD GAS', 900, 850),
('PA', '602', 'NEBULIZATION', 200, 180),
('HS', '701', 'ECG, 12 LEADS', 400, 350),
('PT', '801', 'PHYSICAL THERAPY SESSION', 500, 450),
('AU', '901', 'PURE TONE AUDIOMETRY', 700, 650),
('NU', '951', 'RENAL SCAN', 5200, 5000);

INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, FixRate) VALUES ('XR', '402', 'N'), ('HS', '701', 'N');

INSERT INTO BUILD_FILE..tbCoHolidays (HolidayDate, Holiday, isFixed) VALUES
(CAST('2000-12-25' AS datetime), 'CHRISTMAS DAY', 1);

INSERT INTO BILLING..tbAssessmentNum (AssessmentNum) VALUES (1207);

INSERT INTO BILLING..tbCashAssessment (
    Refnum, PatientName, ItemID, RevenueID, Description, Quantity, Amount, RequestDept, UserID, IdNum, HospNum,
    DoctorID, DoctorName, SpecimenID, PackageCode, TransDate, Remarks, ORNumber, Status
) VALUES
('KS1204', 'DELA CRUZ, JUAN SANTOS', '401', 'XR', 'CHEST PA', 1, 450, 'KS', '1001', '301B', '100001', '101',
 'DR. ALMEDA, RICARDO TAN', '', '', DATEADD(day, -2, GETDATE()), '', NULL, NULL),
('KS1204', 'DELA CRUZ, JUAN SANTOS', '301', 'LB', 'COMPLETE BLOOD COUNT', 1, 350, 'KS', '1001', '301B', '100001', '101',
 'DR. ALMEDA, RICARDO TAN', '1', '', DATEADD(day, -2, GETDATE()), '', NULL, NULL),
('KS1205', 'NAVARRO, GLORIA', '501', 'US', 'KIDNEY AND BLADDER ULTRASOUND', 1, 1300, 'KS', '1001', '308B', '100012',
 '102', 'DR. CASTAÑEDA, BEATRIZ ONG', '', '', DATEADD(day, -5, GETDATE()), 'FASTING', 'OR5010', NULL),
('KS1206', 'PEÑA, MARIA LUISA', '7001', 'PH', 'HEPARINEX 5,000 IU VIAL', 2, 360, 'KS', '1001', '302B', '100002', '0',
 'DR. OUTSIDE', '', '', DATEADD(day, -1, GETDATE()), '', NULL, 'R');

INSERT INTO HEMODIALYSIS..tbKidneyRequest (PatientType, HospNum, IdNum, RefNum, RevenueID, ItemID, Exam, Amount)
VALUES
('I', '100004', '20001', 'C1008K', 'LB', '301', 'COMPLETE BLOOD COUNT', 385),
('O', '100001', '301B', 'C1007K', 'HD', '102', 'HEMODIALYSIS, RE-USED DIALYZER', 1900),
('O', '100008', '305B', 'OR5004', 'HD', '101', 'HEMODIALYSIS, NEW DIALYZER', 3050);

-- An exam of the laboratory's alone, done on serum or on urine.
INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateG) VALUES
('306', 'SERUM ELECTROLYTES', 'CHEM', 600, 540);
INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES ('306', '2'), ('306', '3');
