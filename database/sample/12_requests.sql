-- The exams that the chart requests, billing's clearances, and a request log with every state in it.
INSERT INTO BUILD_FILE..tbCoOtherRevenue (
    OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF,
    RateG, RateH
) VALUES
('LB', '30501', 'MAGNESIUM', 'Y', '1', 410, 420, 430, 440, 450, 460, 470, 480),
('LB', '306', 'ALBUMIN', 'Y', '1', 260, 270, 280, 290, 300, 310, 320, 330),
('XR', '402', 'KUB PLAIN', 'Y', '1', 500, 550, 600, 650, 700, 750, 800, 850),
('PT', '701', 'PHYSICAL THERAPY EVALUATION', 'Y', '1', 600, 610, 620, 630, 640, 650, 660, 670),
('AU', '801', 'PURE TONE AUDIOMETRY', 'Y', '1', 750, 760, 770, 780, 790, 800, 810, 820),
('NU', '851', 'RENAL SCAN (DTPA)', 'Y', '1', 8000, 8100, 8200, 8300, 8400, 8500, 8600, 8700),
('HS', '901', 'ECG, 12 LEADS', 'Y', '1', 400, 410, 420, 430, 440, 450, 460, 470),
('HS', '902', '2D ECHOCARDIOGRAPHY', 'Y', '1', 3500, 3600, 3700, 3800, 3900, 4000, 4100, 4200),
('MR', '951', 'MRI, BRAIN', 'Y', '1', 12000, 12100, 12200, 12300, 12400, 12500, 12600, 12700),
('WC', '961', 'MAMMOGRAPHY', 'Y', '1', 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900),
('DT', '971', 'DENTAL PROPHYLAXIS', 'Y', '1', 900, 910, 920, 930, 940, 950, 960, 970);

-- Lipid profile is not active, culture and the skull series not common; magnesium has a five-character code and a
-- one-character section, albumin a name that begins with blanks.
INSERT INTO BUILD_FILE..tbCoNurseExam (RevenueID, Code, Description, SectionCode, Status, Common) VALUES
('LB', '301', 'COMPLETE BLOOD COUNT', 'HEMA', 'A', 'Y'),
('LB', '302', 'CREATININE', 'CHE', 'A', 'Y'),
('LB', '303', 'POTASSIUM', 'CHE', 'A', 'Y'),
('LB', '304', 'CULTURE AND SENSITIVITY', 'MIC', 'A', 'N'),
('LB', '30501', 'MAGNESIUM', 'C', 'A', 'Y'),
('LB', '306', '  ALBUMIN', 'CHE', 'A', 'Y'),
('LB', '307', 'LIPID PROFILE', 'CHE', 'I', 'Y'),
('XR', '401', 'CHEST PA', NULL, 'A', 'Y'),
('XR', '402', 'KUB PLAIN', NULL, 'A', 'Y'),
('XR', '403', 'SKULL SERIES', NULL, 'A', 'N'),
('US', '501', 'KIDNEY AND BLADDER ULTRASOUND', NULL, 'A', 'Y'),
('US', '502', 'WHOLE ABDOMEN ULTRASOUND', NULL, 'I', 'Y'),
('PT', '701', 'PHYSICAL THERAPY EVALUATION', NULL, 'A', NULL),
('CT', '551', 'ABDOMEN, PLAIN', NULL, 'A', NULL),
('PA', '601', 'ARTERIAL BLOOD GAS', NULL, 'A', NULL),
('PA', '602', 'NEBULIZATION', NULL, 'I', NULL),
('AU', '801', 'PURE TONE AUDIOMETRY', NULL, 'A', NULL),
('NU', '851', 'RENAL SCAN (DTPA)', NULL, 'A', NULL),
('HS', '901', 'ECG, 12 LEADS', NULL, 'A', NULL),
('HS', '902', '2D ECHOCARDIOGRAPHY', NULL, 'A', NULL);

INSERT INTO BUILD_FILE..tbCoNurseDepartment (RevenueID, ItemName) VALUES
('PT', 'REHABILITATION MEDICINE'), ('CT', 'CT-SCAN'), ('PA', 'PULMONARY'), ('AU', 'AUDIOMETRY'),
('NU', 'NUCLEAR MEDICINE'), ('HS', 'HEART STATION'), ('MR', 'MRI'), ('WC', 'CENTER FOR WOMEN'), ('DT', 'DENTAL');

-- Villarosa is cleared for all but dentistry, Bautista is on cash basis for the laboratory, Magsino for the MRI,
-- Navarro's visit for x-ray; Tolentino has no row, so nothing is cleared for him.
UPDATE PATIENT_DATA..tbPatient2 SET
    Okeylab = 1, Okeyxray = 1, Okeyultra = 1, OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1, OkeyAU = 1, OkeyNU = 1, OkeyHS = 1,
    okeymri = 1, okeymammo = 1
WHERE IdNum IN ('20001', '20002');
UPDATE PATIENT_DATA..tbPatient2 SET Okeylab = 0 WHERE IdNum = '20002';

INSERT INTO PATIENT_DATA..tbPatient2 (
    IdNum, Okeylab, Okeyxray, Okeyultra, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS, okeymri, okeymammo
) VALUES
('20003', 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL),
('308B', 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);

INSERT INTO PATIENT_DATA..tbPatientCashBasis (IdNum, RevenueID) VALUES ('20001', 'DT');

-- Magsino's log: a processed creatinine, a pending potassium and chest x-ray, a resulted blood count, and a
-- cancelled ultrasound that no list shows.
INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, ProcessDate, RecordStatus,
    UserID, ProcessedBy, ResultDate, ResultBy, IsStat, CancelDate, CancelledBy
) VALUES
('HD901', '100006', '20003', 'LB', '302', 'CREATININE', 1, DATEADD(day, -2, GETDATE()), DATEADD(day, -2, GETDATE()),
    'P', '1002', '3001', NULL, NULL, 'N', NULL, NULL),
('HD902', '100006', '20003', 'LB', '303', 'POTASSIUM', 1, DATEADD(hour, -3, GETDATE()), NULL, NULL, '1002', NULL,
    NULL, NULL, 'Y', NULL, NULL),
('HD902', '100006', '20003', 'XR', '401', 'CHEST PA', 1, DATEADD(hour, -2, GETDATE()), NULL, NULL, '1002', NULL,
    NULL, NULL, 'N', NULL, NULL),
('HD900', '100006', '20003', 'LB', '301', 'COMPLETE BLOOD COUNT', 1, DATEADD(day, -3, GETDATE()),
    DATEADD(day, -3, GETDATE()), 'P', '1002', '3001', DATEADD(day, -2, GETDATE()), '3002', 'N', NULL, NULL),
('HD899', '100006', '20003', 'US', '501', 'KIDNEY AND BLADDER ULTRASOUND', 1, DATEADD(day, -4, GETDATE()), NULL,
    'C', '1002', NULL, NULL, NULL, 'N', DATEADD(day, -4, GETDATE()), '1001');
