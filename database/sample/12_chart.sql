-- The nurse's chart: vital signs, profiles and allergies, diets, confinements and their results.

INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remarks) VALUES
('D01', 'REGULAR DIET', 'No restriction.'),
('D02', 'RENAL DIET', 'Low salt, low potassium; 1 litre of fluids a day.'),
('D03', 'DIABETIC RENAL DIET', 'Low salt, low potassium, no sweets; 1,800 kcal.'),
('D04', 'SOFT DIET', 'Soft and well cooked.'),
('D05', 'NOTHING BY MOUTH', 'Before a procedure.');

INSERT INTO BUILD_FILE..tbCoICD10 (ICDCode, Diagnosis) VALUES
('N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5'),
('N18.6', 'END STAGE RENAL DISEASE'),
('I12.0', 'HYPERTENSIVE CHRONIC KIDNEY DISEASE WITH STAGE 5 CHRONIC KIDNEY DISEASE OR END STAGE RENAL DISEASE'),
('E11.22', 'TYPE 2 DIABETES MELLITUS WITH DIABETIC CHRONIC KIDNEY DISEASE'),
('D63.1', 'ANEMIA IN CHRONIC KIDNEY DISEASE');

-- Villarosa, admitted: her earlier visit, discharged long ago, makes two confinements.
INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate, AccountNum, DoctorID1, OPDStatus) VALUES
('200B', '100004', DATEADD(day, -120, GETDATE()), DATEADD(day, -120, GETDATE()), '100004', '103', 'A');
INSERT INTO PATIENT_DATA..tbOutPatientHistory (IdNum, ChiefComplaints, Findings) VALUES
('200B', 'BODY WEAKNESS', 'ELEVATED CREATININE');

INSERT INTO PATIENT_DATA..tbMasterChart (HospNum, BloodType, SpouseName, FatherName, MotherName,
    Allergy1, Allergy2, Allergy3, Allergy4, Allergy5) VALUES
('100004', 'O+', 'ERNESTO VILLAROSA', 'MANUEL YAP', 'ROSARIO YAP', 'F1', 'F2', 'M1', NULL, NULL),
('100002', 'A+', '', 'RAMON PEÑA', 'LUISA ROBLES', 'M2', NULL, NULL, NULL, NULL);

-- With the patient master's codes, seven known allergies, and X9, which has no box.
INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5,
    AllergyID6, Others) VALUES
('100004', 'F2', 'F3', 'F4', 'M2', 'X9', 'O1', 'LATEX GLOVES');

INSERT INTO PATIENT_DATA..tbVisitChart (IdNum, AdmittingDiagnosis, AdmittingImpression, HowAdmitted, AttendingDr2,
    AttendingDr3, AdmittingDr, BloodPressure, Temperature, Weight) VALUES
('20001', 'CKD STAGE 5, FLUID OVERLOAD', 'UREMIA', 'WALK-IN', '101', NULL, '103', NULL, NULL, NULL),
('20004', 'CKD STAGE 5', 'HYPERKALEMIA', 'EMERGENCY ROOM', NULL, NULL, '103', NULL, NULL, NULL),
('302B', NULL, NULL, 'WALK-IN', '101', '103', NULL, '130/80', '36.8', '58'),
('200B', NULL, NULL, 'WALK-IN', NULL, NULL, NULL, '150/90', '37.0', '61');

UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'D02' WHERE IdNum = '20001';
INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID)
SELECT '20001', 'D02' WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '20001');

INSERT INTO STATION..tbNurseVitalSigns (IdNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
    UserID) VALUES
('20001', DATEADD(hour, -26, GETDATE()), '150/90', '37.20', '88', '20', '1002'),
('20001', DATEADD(hour, -2, GETDATE()), '140/85', '36.90', '84', '18', '1001'),
('302B', DATEADD(hour, -1, GETDATE()), '130/80', '36.80', '76', '16', '1002');

INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, briefhistory, PEskin, PEheadneck, PEthorax, PEabdomen,
    PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3,
    FH1, FH2, FH3, FH4, TransDate, UserID) VALUES
('100004', '20001', 'Hypertensive for 20 years; on dialysis twice a week since last year.', 'Pale, dry',
    'No neck vein distention', 'Bibasal crackles', 'Soft, non-tender', 'Grade 1 pitting edema', 'Not palpable',
    'Not examined', 'Not examined', 'Awake, oriented', '1', '4', '12', '', '1', '', '', '3', '5', '', '',
    DATEADD(day, -3, GETDATE()), '1002');

INSERT INTO STATION..tbNurseMedication (IdNum, TransDate, DrugName, Dosage, Quantity) VALUES
('20001', DATEADD(day, -3, GETDATE()), 'EPOETIN ALFA 4,000 IU', 'ONCE A WEEK', '1'),
('20001', DATEADD(day, -2, GETDATE()), 'CALCIUM CARBONATE 500 MG', 'TID', '9'),
('20001', NULL, 'IRON SUCROSE 100 MG', 'ONCE', '1'),
('200B', DATEADD(day, -120, GETDATE()), 'FUROSEMIDE 40 MG', 'BID', '2');

-- A saved summary of medicines for Villarosa; Dela Cruz's visit shows the drugs given.
INSERT INTO HEMODIALYSIS..tbHemoSummaryMeds (IdNum, DateOrdered, DrugName, Dosage, Frequency, DrugDate, RowNum) VALUES
('20001', CONVERT(varchar(10), DATEADD(day, -3, GETDATE()), 101), 'EPOETIN ALFA 4,000 IU', '1 VIAL', 'WEEKLY',
    CONVERT(varchar(10), DATEADD(day, -3, GETDATE()), 101), ' 1'),
('20001', CONVERT(varchar(10), DATEADD(day, -2, GETDATE()), 101), 'CALCIUM CARBONATE 500 MG', '1 TAB', 'TID',
    CONVERT(varchar(10), DATEADD(day, -2, GETDATE()), 101), ' 2');
