-- Persons, their admissions and visits, and the unit's registrations. The README says who is who.
INSERT INTO PATIENT_DATA..tbMaster (
    HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus,
    HouseStreet, Barangay, ZipCode, CellNum, Occupation
) VALUES
('100001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'M', CAST('1975-03-14' AS date), '2',
    '11 NARRA ST.', 'POBLACION', '9901', '09005550101', 'JEEPNEY DRIVER'),
('100002', 'PEÑA', 'MARIA LUISA', 'ROBLES', 'F', CAST('1982-07-22' AS date), '1',
    '14 ACACIA ST.', 'MALIGAYA', '9902', '09005550102', 'TEACHER'),
('100003', 'O''NEILL', 'PATRICK', 'GOMEZ', 'M', CAST('1970-11-02' AS date), '2',
    '17 MOLAVE ST.', 'BAGONG ARAW', '9903', '09005550103', 'MECHANIC'),
('100004', 'VILLAROSA', 'CONSUELO', 'YAP', 'F', CAST('1948-01-30' AS date), '3',
    '20 IPIL ST.', 'POBLACION', '9910', '09005550104', 'RETIRED'),
('100005', 'BAUTISTA', 'RODEL', 'LUNA', 'M', CAST('1979-09-09' AS date), '2',
    '23 YAKAL ST.', 'MALIGAYA', '9911', '09005550105', 'FARMER'),
('100006', 'MAGSINO', 'TERESITA', 'CRUZ', 'F', CAST('1973-05-18' AS date), '2',
    '26 NARRA ST.', 'BAGONG ARAW', '9901', '09005550106', 'BOOKKEEPER'),
('100007', 'ABAD', 'NOEL', 'PASCUAL', 'M', CAST('1988-12-05' AS date), '1',
    '29 ACACIA ST.', 'POBLACION', '9902', '09005550107', 'CLERK'),
('100008', 'SORIANO', 'ELENA', 'MANALO', 'F', CAST('1977-04-27' AS date), '4',
    '32 MOLAVE ST.', 'MALIGAYA', '9903', '09005550108', 'VENDOR'),
('100009', 'LACSON', 'BENITO', 'ROXAS', 'M', CAST('1971-08-16' AS date), '2',
    '35 IPIL ST.', 'BAGONG ARAW', '9910', '09005550109', 'CARPENTER'),
('100010', 'QUIAMBAO', 'LORNA', 'DIAZ', 'F', CAST('1985-02-11' AS date), '2',
    '38 YAKAL ST.', 'POBLACION', '9911', '09005550110', 'CASHIER'),
('100011', 'TOLENTINO', 'ARTURO', 'VEGA', 'M', CAST('1974-06-03' AS date), '2',
    '41 NARRA ST.', 'MALIGAYA', '9901', '09005550111', 'FISHERMAN'),
('100012', 'NAVARRO', 'GLORIA', 'SISON', 'F', CAST('1980-10-19' AS date), '1',
    '44 ACACIA ST.', 'BAGONG ARAW', '9902', '09005550112', 'SEAMSTRESS'),
('100013', 'ESTRELLA', 'RAMON', 'UY', 'M', CAST('1952-12-24' AS date), '2',
    '47 MOLAVE ST.', 'POBLACION', '9903', '09005550113', 'RETIRED'),
('100014', 'FAJARDO', 'LUCIA', 'BELTRAN', 'F', CAST('1976-03-08' AS date), '2',
    '50 IPIL ST.', 'MALIGAYA', '9910', '09005550114', 'COOK'),
('100015', 'GALANG', 'OSCAR', 'MEDINA', 'M', CAST('1972-07-07' AS date), '2',
    '53 YAKAL ST.', 'BAGONG ARAW', '9911', '09005550115', 'ELECTRICIAN'),
('100016', 'IGNACIO', 'PERLA', 'SALAZAR', 'F', CAST('1969-09-28' AS date), '3',
    '56 NARRA ST.', 'POBLACION', '9901', '09005550116', 'STOREKEEPER'),
('100017', 'DELA CRUZ', 'JUAN', 'REYES', 'M', CAST('1990-01-15' AS date), '1',
    '59 ACACIA ST.', 'MALIGAYA', '9902', '09005550117', 'WELDER');

UPDATE PATIENT_DATA..tbMaster SET
    Age = CAST(CAST(FLOOR(DATEDIFF(day, BirthDate, GETDATE()) / 365.25) AS int) AS varchar(10)),
    SeniorCitizen = CASE WHEN HospNum IN ('100004', '100013') THEN 1 ELSE 0 END;
UPDATE PATIENT_DATA..tbMaster SET PWDID = 'PWD-0420-117' WHERE HospNum = '100007';
UPDATE PATIENT_DATA..tbMaster SET CardNumber = CONCAT('CARD', HospNum) WHERE HospNum IN ('100014', '100015', '100017');
UPDATE PATIENT_DATA..tbMaster SET Email = 'oscar.galang@example.com', TelNum = '555-0115' WHERE HospNum = '100015';

INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, BirthPlace, NationalityID, ReligionID)
SELECT HospNum, 'SAN AMARO', '1', '1' FROM PATIENT_DATA..tbMaster;

INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1) VALUES
('19001', '100013', DATEADD(day, -200, GETDATE()), '101', '100013', '101'),
('19002', '100016', DATEADD(day, -21, GETDATE()), '202', '100016', '102'),
('20001', '100004', DATEADD(day, -4, GETDATE()), '201', '100004', '102'),
('20002', '100005', DATEADD(day, -2, GETDATE()), 'ICU1', '100005', '101'),
('20003', '100006', DATEADD(day, -6, GETDATE()), '301', 'HMO1', '102'),
('20004', '100011', DATEADD(day, -1, GETDATE()), '101', '100011', '103');

INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ChiefComplaint, Procedures, FinalDiagnosis)
SELECT IdNum, 'SHORTNESS OF BREATH', 'HEMODIALYSIS', 'CHRONIC KIDNEY DISEASE, STAGE 5' FROM PATIENT_DATA..tbPatient;

INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, DoctorID1, OPDStatus) VALUES
('201B', '100014', DATEADD(day, -90, GETDATE()), '100014', '101', 'H'),
('202B', '100015', DATEADD(day, -30, GETDATE()), '100015', '101', 'H'),
('301B', '100001', DATEADD(day, -3, GETDATE()), '100001', '101', 'H'),
('302B', '100002', GETDATE(), 'HMO1', '102', 'H'),
('303B', '100003', GETDATE(), 'VA', '101', 'H'),
('304B', '100007', GETDATE(), 'CO01', '101', 'H'),
('305B', '100008', DATEADD(day, -1, GETDATE()), '100008', '102', 'H'),
('306B', '100009', DATEADD(day, -1, GETDATE()), '100009', '101', 'H'),
('307B', '100010', GETDATE(), 'HMO1', '103', 'A'),
('308B', '100012', GETDATE(), '100012', '104', 'A');

UPDATE PATIENT_DATA..tbOutPatient SET ERNum = 'ER0451' WHERE IdNum = '307B';

INSERT INTO PATIENT_DATA..tbOutPatientHistory (IdNum, ChiefComplaints, Findings)
SELECT IdNum, 'FOR MAINTENANCE DIALYSIS', 'END-STAGE RENAL DISEASE' FROM PATIENT_DATA..tbOutPatient;

-- Closed bills and discharges.
UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = GETDATE() WHERE IdNum IN ('305B', '306B');
UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = DATEADD(day, 1, AdmDate), DcrDate = DATEADD(day, 1, AdmDate)
WHERE IdNum IN ('201B', '202B');
UPDATE PATIENT_DATA..tbPatient SET
    BillingDate = DATEADD(day, 5, AdmDate), DcrDate = DATEADD(day, 5, AdmDate),
    ResultID = CASE WHEN IdNum = '19001' THEN '4' ELSE '2' END
WHERE IdNum IN ('19001', '19002');

-- A registration takes its patient, dates, account and doctor from its admission or visit.
INSERT INTO HEMODIALYSIS..tbHemoMaster (
    HemoNum, HospNum, IdNum, PatientType, AdmDate, DcrDate, BillingDate, HospPlan, AccountNum, DoctorID,
    isHemoRegister, Claimant, UserID, ChiefComplaints, History, PE, Diagnosis, Medication
)
SELECT n.HemoNum, v.HospNum, v.IdNum, v.PatientType, v.AdmDate, v.DcrDate,
    CASE WHEN v.DcrDate IS NOT NULL THEN v.BillingDate END,
    CASE WHEN v.AccountNum = v.HospNum THEN 'C' ELSE 'H' END, v.AccountNum, v.DoctorID, 'Y', 'N', '1001',
    CASE WHEN v.PatientType = 'I' THEN 'SHORTNESS OF BREATH' ELSE 'FOR MAINTENANCE DIALYSIS' END,
    'Hypertensive for ten years.', 'Pale, with mild edema of both feet.', 'END-STAGE RENAL DISEASE',
    'Epoetin alfa twice a week.'
FROM (
    SELECT '1' AS HemoNum, '201B' AS IdNum
    UNION ALL SELECT '2', '202B'
    UNION ALL SELECT '3', '19002'
    UNION ALL SELECT '4', '20003'
    UNION ALL SELECT '5', '20001'
    UNION ALL SELECT '6', '301B'
    UNION ALL SELECT '7', '20002'
    UNION ALL SELECT '8', '305B'
    UNION ALL SELECT '9', '306B'
    UNION ALL SELECT '10', '302B'
    UNION ALL SELECT '11', '303B'
    UNION ALL SELECT '12', '304B'
    UNION ALL SELECT '13', '307B'
) AS n
INNER JOIN PATIENT_DATA..vwVisits AS v ON v.IdNum = n.IdNum;

UPDATE HEMODIALYSIS..tbHemoMaster SET DcrUserID = '1001', ResultID = '2', DispositionID = '1', HowDischarged = '4'
WHERE DcrDate IS NOT NULL;
UPDATE HEMODIALYSIS..tbHemoMaster SET
    Claimant = 'Y', MedicareID = '00-000000102-7', MedType = 'GM', MedTypeDesc = 'GOVERNMENT EMPLOYEE MEMBER'
WHERE IdNum = '302B';
UPDATE HEMODIALYSIS..tbHemoMaster SET
    PWDID = 'PWD-0420-117', PWDIDExpiration = CAST(DATEADD(year, 2, GETDATE()) AS date)
WHERE IdNum = '304B';

UPDATE PATIENT_DATA..tbPatient SET isHemodialysis = 1 WHERE IdNum IN (SELECT IdNum FROM HEMODIALYSIS..tbHemoMaster);
UPDATE PATIENT_DATA..tbOutPatient SET
    isHemodialysis = 1,
    HemoNum = CASE IdNum
        WHEN '201B' THEN '1' WHEN '202B' THEN '2' WHEN '301B' THEN '6' WHEN '302B' THEN '10' WHEN '303B' THEN '11'
        WHEN '304B' THEN '12' WHEN '305B' THEN '8' WHEN '306B' THEN '9' WHEN '307B' THEN '13'
    END
WHERE IdNum <> '308B';
