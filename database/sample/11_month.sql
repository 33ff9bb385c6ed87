-- A month of the unit for its reports: Magsino's two treatments on the slips C0901K and C0902K, each with a stock
-- line cancelled (one at each location), the cash patient Navarro's ultrasound, and the notes of Dela Cruz's
-- certificate.

EXEC HEMODIALYSIS..spKidney_Append_Charging '100006', '20003', '101', 3000, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'I', 'D', '301', '', '102', 'C0901K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100006', '20003', '102', 1000, 1, '', 'MD', 'X', '1002',
    'DR. BEATRIZ CASTAÑEDA', 'I', 'P', '301', '', '102', 'C0901K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100006', '20003', '7002', '', 'C0901K', 1, 1140, '1002', 'OD', '199', '301',
    'PH', 'PH', 'I', '', 'A', 'KM', '102', 'Dr. BEATRIZ CASTAÑEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100006', '20003', '7002', 1140, 1, '', 'KM', 'X', '1002',
    'ERYTHROVAN 4,000 IU SYRINGE', 'I', 'D', '301', '', '102', 'C0901K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100006', '20003', '8003', '', 'C0901K', 2, 108, '1002', '', '200', '301', 'CS',
    'CS', 'I', '', 'A', 'KU', '102', 'Dr. BEATRIZ CASTAÑEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100006', '20003', '8003', 108, 2, '', 'KU', 'X', '1002',
    'FISTULA NEEDLE 16G', 'I', 'D', '301', '', '102', 'C0901K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100006', '20003', '8003', '', 'C0901K', -2, -108, '1001', '', '200', '301', 'CS',
    'D', 'I';

EXEC HEMODIALYSIS..spKidney_Append_Charging '100006', '20003', '101', 3000, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'I', 'D', '301', '', '102', 'C0902K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100006', '20003', '7001', '', 'C0902K', 1, 216, '1002', 'OD', '199', '301',
    'PH', 'PH', 'I', '', 'A', 'KM', '102', 'Dr. BEATRIZ CASTAÑEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100006', '20003', '7001', 216, 1, '', 'KM', 'X', '1002',
    'HEPARINEX 5,000 IU VIAL', 'I', 'D', '301', '', '102', 'C0902K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100006', '20003', '7001', '', 'C0902K', -1, -216, '1001', 'OD', '199', '301',
    'PH', 'D', 'I';

UPDATE INVENTORY..tbInvStockCard SET Remarks = CASE RefNum
    WHEN 'C0901K' THEN 'EXCESS QUANTITY' ELSE 'PATIENT BROUGHT OWN SUPPLY' END
WHERE RefNum IN ('C0901K', 'C0902K') AND Quantity < 0;
UPDATE HEMODIALYSIS..tbKidneyCharges SET TransDate = DATEADD(day, CASE RefNum WHEN 'C0901K' THEN -6 ELSE -2 END,
    TransDate)
WHERE RefNum IN ('C0901K', 'C0902K');
UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET TransDate = DATEADD(day, CASE RefNum WHEN 'C0901K' THEN -6 ELSE -2 END,
    TransDate)
WHERE RefNum IN ('C0901K', 'C0902K');
UPDATE INVENTORY..tbInvStockCard SET TransDate = DATEADD(day, CASE RefNum WHEN 'C0901K' THEN -6 ELSE -2 END,
    TransDate)
WHERE RefNum IN ('C0901K', 'C0902K');

-- Both treatments have their sheets.
UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET
    Recordstatus = 'R', ExamStatus = CASE WHEN IsTreatment = 1 THEN 'W' END
WHERE RefNum IN ('C0901K', 'C0902K');
INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (
    HospNum, IdNum, RequestNum, UserId, PatientType, SavedDate, ResultDate, SheetVersion
)
SELECT HospNum, IdNum, RequestNum, '1002', PatientType, TransDate, CONVERT(varchar(10), TransDate, 101), 2
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE IsTreatment = 1 AND RefNum IN ('C0901K', 'C0902K');
INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (
    RequestNum, HospNum, IdNum, RefNum, ItemID, EmployeeCode, SavedDate, PatientType, RoomID, NurseNote
)
SELECT RequestNum, HospNum, IdNum, RefNum, ItemID, '1002', TransDate, PatientType, RoomID, 'Treatment tolerated well.'
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE IsTreatment = 1 AND RefNum IN ('C0901K', 'C0902K');

-- Navarro, a cash patient, paid the ultrasound of assessment KS1205 at the cashier, and it was posted on C0903K.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100012', '308B', '501', 1300, 1, '', 'US', 'X', '1002',
    'KIDNEY AND BLADDER ULTRASOUND', 'O', 'D', 'OPD', '', '102', 'C0903K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
UPDATE HEMODIALYSIS..tbKidneyCharges SET TransDate = DATEADD(day, -5, TransDate) WHERE RefNum = 'C0903K';

INSERT INTO HEMODIALYSIS..tbHemoCertificate (Hospnum, Remarks) VALUES
('100001', 'On maintenance hemodialysis three times a week. Fit to travel; the patient''s next unit must be told.');

-- Magsino is a PhilHealth member too, so that the census shows what PhilHealth covers of a bill.
UPDATE HEMODIALYSIS..tbHemoMaster SET
    Claimant = 'Y', MedicareID = '01-000000106-3', MedType = 'SE', MedTypeDesc = 'SELF-EMPLOYED'
WHERE IdNum = '20003';
