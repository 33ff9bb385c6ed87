-- Which accounts still take late charges, and the professional fees paid. The README says who is who.
UPDATE PATIENT_DATA..tbPatient SET Latecharges = 1 WHERE IdNum = '19002';
UPDATE PATIENT_DATA..tbPatient SET Latecharges = 0 WHERE IdNum = '19001';
UPDATE PATIENT_DATA..tbOutPatient SET Latecharges = 1 WHERE IdNum = '201B';
UPDATE PATIENT_DATA..tbOutPatient SET Latecharges = 0 WHERE IdNum = '202B';

-- Fajardo's doctor has been paid out of her payment; Dela Cruz's fee of C1004K is unpaid.
INSERT INTO BILLING..tbPFPayment (IdNum, DoctorID, ReceiptNum, TransDate, Amount) VALUES
('201B', '101', 'OR5001', DATEADD(day, -89, GETDATE()), 800);

-- Ignacio's bill is not closed yet, though she is discharged: the receivable entry list shows her without a billing
-- date, beside Fajardo and Galang with theirs.
UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IdNum = '19002';
UPDATE HEMODIALYSIS..tbHemoMaster SET BillingDate = NULL WHERE IdNum = '19002';
