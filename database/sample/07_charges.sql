-- Posted slips. They go through the posting procedures, so that the logbook and the stock agree with them, and are
-- then dated back.

-- Fajardo, discharged: 3,300.00, of which 1,000.00 is paid.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100014', '201B', '101', 2500, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'O', 'D', 'OPD', '', '101', 'C1001K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100014', '201B', '101', 800, 1, '', 'MD', 'X', '1002',
    'DR. RICARDO ALMEDA', 'O', 'P', 'OPD', '', '101', 'C1001K', '', '', 'Dr. RICARDO ALMEDA', '';

-- Galang, discharged and paid: 3,030.00.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100015', '202B', '101', 2500, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'O', 'D', 'OPD', '', '101', 'C1002K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC STATION..Nurse_SaveLabMaster '100015', '202B', '301', 350, 1, 'LB', '1002', 'OPD', '101', 'Dr. RICARDO ALMEDA',
    'C1002K', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100015', '202B', '301', 350, 1, '', 'LB', 'X', '1002',
    'COMPLETE BLOOD COUNT', 'O', 'D', 'OPD', '', '101', 'C1002K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100015', '202B', '7001', '', 'C1002K', 1, 180, '1002', 'OD', '199', 'OPD', 'PH',
    'PH', 'O', '', 'A', 'KM', '101', 'Dr. RICARDO ALMEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100015', '202B', '7001', 180, 1, '', 'KM', 'X', '1002',
    'HEPARINEX 5,000 IU VIAL', 'O', 'D', 'OPD', '', '101', 'C1002K', '', '', 'Dr. RICARDO ALMEDA', '';

-- Ignacio, discharged and paid: 3,245.00.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100016', '19002', '101', 2750, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'I', 'D', '202', '', '102', 'C1003K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC RADIOLOGY..spRadio_SaveRequestOnly 'XR', '100016', '19002', '401', '102', 1, 495, '202', 'C1003K', 'XR', '1002';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100016', '19002', '401', 495, 1, '', 'XR', 'X', '1002', 'CHEST PA', 'I',
    'D', '202', '', '102', 'C1003K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';

-- Dela Cruz, three days ago: 4,250.00 after the cancelled creatinine test.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100001', '301B', '101', 2500, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'O', 'D', 'OPD', '', '101', 'C1004K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100001', '301B', '101', 800, 1, '', 'MD', 'X', '1002',
    'DR. RICARDO ALMEDA', 'O', 'P', 'OPD', '', '101', 'C1004K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100001', '301B', '7002', '', 'C1004K', 1, 950, '1002', 'OD', '199', 'OPD', 'PH',
    'PH', 'O', '', 'A', 'KM', '101', 'Dr. RICARDO ALMEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100001', '301B', '7002', 950, 1, '', 'KM', 'X', '1002',
    'ERYTHROVAN 4,000 IU SYRINGE', 'O', 'D', 'OPD', '', '101', 'C1004K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC STATION..Nurse_SaveLabMaster '100001', '301B', '302', 280, 1, 'LB', '1002', 'OPD', '101', 'Dr. RICARDO ALMEDA',
    'C1004K', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100001', '301B', '302', 280, 1, '', 'LB', 'X', '1002', 'CREATININE', 'O',
    'D', 'OPD', '', '101', 'C1004K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC HEMODIALYSIS..spKidney_UpdateCharging '100001', '301B', '302', 280, 1, '', 'LB', '1001', 'O', 'C', 'OPD', 'C1004K',
    '', 'ORDER WITHDRAWN BY THE DOCTOR', '';

-- Soriano, bill closed and paid: 3,050.00.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100008', '305B', '102', 1900, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, RE-USED DIALYZER', 'O', 'D', 'OPD', '', '102', 'C1005K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100008', '305B', '102', 800, 1, '', 'MD', 'X', '1002',
    'DR. BEATRIZ CASTAÑEDA', 'O', 'P', 'OPD', '', '102', 'C1005K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100008', '305B', '8002', '', 'C1005K', 1, 350, '1002', '', '200', 'OPD', 'CS',
    'CS', 'O', '', 'A', 'KU', '102', 'Dr. BEATRIZ CASTAÑEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100008', '305B', '8002', 350, 1, '', 'KU', 'X', '1002', 'BLOOD LINE SET',
    'O', 'D', 'OPD', '', '102', 'C1005K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';

-- Abad, today: the package, 4,500.00.
EXEC HEMODIALYSIS..spKidney_AppendChargingNew '100007', '304B', '101', 2500, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'O', 'D', 'OPD', '', '101', 'C1006K', '', 'Dr. RICARDO ALMEDA', 'HD01';
EXEC INVENTORY..Client_AppendStockCard '100007', '304B', '8001', '', 'C1006K', 1, 1200, '1002', 'PRN', '200', 'OPD',
    'CS', 'CS', 'O', 'HD01', 'P';
EXEC INVENTORY..Client_AppendStockCard '100007', '304B', '8002', '', 'C1006K', 1, 350, '1002', 'PRN', '200', 'OPD',
    'CS', 'CS', 'O', 'HD01', 'P';
EXEC INVENTORY..Client_AppendStockCard '100007', '304B', '8003', '', 'C1006K', 2, 90, '1002', 'PRN', '200', 'OPD', 'CS',
    'CS', 'O', 'HD01', 'P';
EXEC INVENTORY..Client_AppendStockCard '100007', '304B', '7001', '', 'C1006K', 1, 180, '1002', 'PRN', '199', 'OPD',
    'PH', 'PH', 'O', 'HD01', 'P';
EXEC INVENTORY..Client_AppendStockCard '100007', '304B', '7003', '', 'C1006K', 2, 180, '1002', 'PRN', '199', 'OPD',
    'PH', 'PH', 'O', 'HD01', 'P';
UPDATE INVENTORY..tbInvStockCard SET PackageID = 'HD01' WHERE RefNum = 'C1006K';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100007', '304B', 'HD01', 4500, 1, '', 'HP', 'X', '1002', 'HEMO PACKAGE',
    'O', 'D', 'OPD', '', '101', 'C1006K', '', '', 'Dr. RICARDO ALMEDA', '';

-- Dela Cruz, today: 2,080.00.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100001', '301B', '102', 1900, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, RE-USED DIALYZER', 'O', 'D', 'OPD', '', '101', 'C1007K', '', '', 'Dr. RICARDO ALMEDA', '';
EXEC INVENTORY..Client_AppendStockCard '100001', '301B', '7001', '', 'C1007K', 1, 180, '1002', 'OD', '199', 'OPD', 'PH',
    'PH', 'O', '', 'A', 'KM', '101', 'Dr. RICARDO ALMEDA', 'KS';
EXEC HEMODIALYSIS..spkidney_Append_LogBook '100001', '301B', '7001', 180, 1, '', 'KM', 'X', '1002',
    'HEPARINEX 5,000 IU VIAL', 'O', 'D', 'OPD', '', '101', 'C1007K', '', '', 'Dr. RICARDO ALMEDA', '';

-- Villarosa, today: 3,135.00.
EXEC HEMODIALYSIS..spKidney_Append_Charging '100004', '20001', '101', 2750, 1, '', 'HD', 'X', '1002',
    'HEMODIALYSIS, NEW DIALYZER', 'I', 'D', '201', '', '102', 'C1008K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';
EXEC STATION..Nurse_SaveLabMaster '100004', '20001', '301', 385, 1, 'LB', '1002', '201', '102', 'Dr. BEATRIZ CASTAÑEDA',
    'C1008K', '';
EXEC HEMODIALYSIS..spKidney_Append_Charging '100004', '20001', '301', 385, 1, '', 'LB', 'X', '1002',
    'COMPLETE BLOOD COUNT', 'I', 'D', '201', '', '102', 'C1008K', '', '', 'Dr. BEATRIZ CASTAÑEDA', '';

UPDATE HEMODIALYSIS..tbKidneyCharges SET TransDate = DATEADD(day, CASE RefNum
    WHEN 'C1001K' THEN -90 WHEN 'C1002K' THEN -30 WHEN 'C1003K' THEN -20 WHEN 'C1004K' THEN -3 WHEN 'C1005K' THEN -1
    ELSE 0 END, TransDate);
UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET TransDate = DATEADD(day, CASE RefNum
    WHEN 'C1001K' THEN -90 WHEN 'C1002K' THEN -30 WHEN 'C1003K' THEN -20 WHEN 'C1004K' THEN -3 WHEN 'C1005K' THEN -1
    ELSE 0 END, TransDate);
UPDATE INVENTORY..tbInvStockCard SET TransDate = DATEADD(day, CASE RefNum
    WHEN 'C1001K' THEN -90 WHEN 'C1002K' THEN -30 WHEN 'C1003K' THEN -20 WHEN 'C1004K' THEN -3 WHEN 'C1005K' THEN -1
    ELSE 0 END, TransDate);
UPDATE LABORATORY..tbLabMaster SET TransDate = DATEADD(day, CASE RefNum
    WHEN 'C1001K' THEN -90 WHEN 'C1002K' THEN -30 WHEN 'C1003K' THEN -20 WHEN 'C1004K' THEN -3 WHEN 'C1005K' THEN -1
    ELSE 0 END, TransDate);
UPDATE RADIOLOGY..tbRadioRequest SET TransDate = DATEADD(day, CASE RefNum
    WHEN 'C1001K' THEN -90 WHEN 'C1002K' THEN -30 WHEN 'C1003K' THEN -20 WHEN 'C1004K' THEN -3 WHEN 'C1005K' THEN -1
    ELSE 0 END, TransDate);

INSERT INTO BILLING..tbBillPayment (HospNum, IdNum, ReceiptNum, TransDate, Amount) VALUES
('100014', '201B', 'OR5001', DATEADD(day, -89, GETDATE()), 1000),
('100015', '202B', 'OR5002', DATEADD(day, -29, GETDATE()), 3030),
('100016', '19002', 'OR5003', DATEADD(day, -16, GETDATE()), 3245),
('100008', '305B', 'OR5004', GETDATE(), 3050);

INSERT INTO BILLING..tbCashCommunication (RefNum, HospNum, IdNum, Amount, TransDate) VALUES
('OR5004', '100008', '305B', 3050, GETDATE());

INSERT INTO CLINICAL_AREA..tbUserLogs (DepartmentID, UserID, TransDate, Remarks)
SELECT 'HD', c.UserID, c.TransDate,
    CONCAT('Save Charges for Patient: ', p.PatientName, ' ( ', c.RefNum, ' - ', c.ItemID, ' ) ')
FROM HEMODIALYSIS..tbKidneyCharges AS c
INNER JOIN PATIENT_DATA..vwPersons AS p ON p.HospNum = c.HospNum
WHERE c.Amount > 0 AND c.IsCovered = 0;
