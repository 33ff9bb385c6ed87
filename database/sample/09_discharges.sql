-- Two discharge notices that await clearance, one that is cleared, and the pending request that holds Lacson back.
INSERT INTO HEMODIALYSIS..tbKidneyDischargeNotice (
    IdNum, PatientName, NurseID, NoticeDate, OrderedDate, BillUpTo, FinalDiagnosis, Procedures, MedicalFees, Remarks,
    Recordstatus
) VALUES
('20001', 'VILLAROSA, CONSUELO YAP', '1002', GETDATE(), GETDATE(), GETDATE(), 'CHRONIC KIDNEY DISEASE, STAGE 5',
    'HEMODIALYSIS', 'DR. CASTAÑEDA  2,000.00', 'MAY GO HOME AFTER THE SESSION', 'S'),
('305B', 'SORIANO, ELENA MANALO', '1002', GETDATE(), GETDATE(), GETDATE(), 'END-STAGE RENAL DISEASE',
    'HEMODIALYSIS', 'DR. CASTAÑEDA  800.00', 'MOVING TO A UNIT NEARER HOME', 'F'),
('20003', 'MAGSINO, TERESITA CRUZ', '1002', DATEADD(day, -1, GETDATE()), DATEADD(day, -1, GETDATE()), GETDATE(),
    'ACUTE KIDNEY INJURY, RESOLVING', 'HEMODIALYSIS', '', 'AWAITING THE HMO LETTER', 'S');

UPDATE HEMODIALYSIS..tbKidneyDischargeNotice SET
    ClearedBy = '1001', ClearDate = GETDATE(), ClearRemarks = 'NO OUTSTANDING SUPPLIES'
WHERE IdNum = '20003';

INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, UserID
) VALUES ('1', '100009', '306B', 'LB', '303', 'POTASSIUM', 1, DATEADD(day, -1, GETDATE()), '1002');
