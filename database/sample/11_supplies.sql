-- The nursing stations, the pharmacy (location 20) and the central supply room (location 21), whose stock the request and return windows
-- look up, and the medicines and supplies posted to Bautista (20002) from there.
INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES
('ST1', 'FIRST FLOOR'), ('ST2', 'SECOND FLOOR'), ('ST3', 'THIRD FLOOR'), ('ST4', 'FOURTH FLOOR'),
('ICU', 'INTENSIVE CARE UNIT');

INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) VALUES
('20', 'PHARMACY', 'P'), ('21', 'CENTRAL SUPPLY ROOM', 'C');

INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, GenericName, Unit, ClassificationType, IsPNF, Status) VALUES
('7007', 'RENAVIT B-COMPLEX TABLET', 'VITAMIN B COMPLEX', 'TABLET', 'DRUG', 1, 1);

UPDATE INVENTORY..tbInvMaster SET Description = CASE ItemID
    WHEN '7001' THEN '5,000 IU/ML' WHEN '7002' THEN '4,000 IU/0.4 ML' WHEN '7003' THEN '0.9% 1 L'
    WHEN '7004' THEN '20 MG/ML' WHEN '7005' THEN '500 MG' WHEN '7006' THEN '200 MG/ML' WHEN '7007' THEN '100 MG'
    ELSE Unit END,
    Status = ISNULL(Status, 0);
UPDATE INVENTORY..tbInvMaster SET ClassificationCode = 'I', Classification = 'ANTICOAGULANT' WHERE ItemID = '7001';
UPDATE INVENTORY..tbInvMaster SET ClassificationCode = 'G', Classification = 'MINERAL' WHERE ItemID = '7005';

INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OpeningBalance, SellingPriceIn, SellingPriceOut) VALUES
('20', '7001', 120, 200, 180),
('20', '7002', 30, 1050, 950),
('20', '7003', 150, 100, 90),
('20', '7004', 25, 520, 480),
('20', '7005', 400, 12.50, 10),
('20', '7006', 0, 340, 310),
('20', '7007', 90, 6, 5),
('21', '8001', 40, 1320, 1200),
('21', '8002', 60, 385, 350),
('21', '8003', 200, 50, 45),
('21', '8004', 2, 4200, 3800),
('21', '00123', 100, 14, 12.50);
UPDATE INVENTORY..tbInvent SET OnHand = OpeningBalance WHERE LocationID IN ('20', '21');

INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationName) VALUES
('9101', 'HEPARIN SODIUM', 'ANTICOAGULANT'), ('9102', 'EPOETIN ALFA', 'ANTIANEMIC');

-- Billing's clearance for requests: Villarosa for the pharmacy only, Bautista for both, Magsino has no row.
INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyPH, OkeyCS) VALUES ('20001', 1, NULL), ('20002', 1, 1);

-- Bautista's two charge slips: medicines on C2001K, supplies on C2002K.
EXEC INVENTORY..Client_AppendStockCard '100005', '20002', '7001', '', 'C2001K', 4, 800, '1001', 'BID', '20', 'ICU1', 'PH',
    '', 'I';
EXEC INVENTORY..Client_AppendStockCard '100005', '20002', '7005', '', 'C2001K', 10, 125, '1001', 'TID', '20', 'ICU1',
    'PH', '', 'I';
EXEC INVENTORY..Client_AppendStockCard '100005', '20002', '8002', '', 'C2002K', 2, 770, '1001', '', '21', 'ICU1', 'CS',
    '', 'I';
EXEC INVENTORY..Client_AppendStockCard '100005', '20002', '8003', '', 'C2002K', 6, 300, '1001', '', '21', 'ICU1', 'CS',
    '', 'I';

-- One heparin vial came back under credit memo 5001, which the pharmacy has processed; a needle was adjusted off the
-- bill; a blood line set waits to be taken back under 5002; the return of two calcium tablets under 5003 was revoked.
INSERT INTO INVENTORY..tbInvStockCard (
    HospNum, IdNum, RefNum, LocationID, ItemID, RevenueID, MovementCode, DepartmentID, Quantity, Amount, PatientType,
    RoomID, UserID, CreditMemoNum, Remarks
) VALUES
('100005', '20002', 'C2001K', '20', '7001', 'PH', 'R', 'KM', -1, -200, 'I', 'ICU1', '1001', '5001',
    'DISCONTINUED BY THE DOCTOR'),
('100005', '20002', 'C2002K', '21', '8003', 'CS', 'A', 'KU', -1, -50, 'I', 'ICU1', '1001', NULL, NULL);
UPDATE INVENTORY..tbInvStockCard SET TransDate = DATEADD(hour, -30, GETDATE()) WHERE IdNum = '20002' AND Quantity > 0;
UPDATE INVENTORY..tbInvStockCard SET TransDate = DATEADD(hour, -20, GETDATE()) WHERE IdNum = '20002' AND Quantity < 0;

INSERT INTO INVENTORY..tbPharmaCommunication (
    HospNum, IDNum, RevenueID, ItemID, QtyIssued, Quantity, Amount, ChargeSlip, CreditMemo, Remarks, UserID,
    DepartmentID, Reason, RequestDate, ProcessDate, RecordStatus, isPosted
) VALUES
('100005', '20002', 'PC', '7001', 4, 1, 200, 'C2001K', '5001', '', '1002', 'KS', 'DISCONTINUED BY THE DOCTOR',
    DATEADD(hour, -24, GETDATE()), DATEADD(hour, -20, GETDATE()), 'P', 1),
('100005', '20002', 'CC', '8002', 2, 1, 385, 'C2002K', '5002', '', '1002', 'KS', 'EXCESS QUANTITY',
    DATEADD(hour, -3, GETDATE()), NULL, '', 0),
('100005', '20002', 'PC', '7005', 10, 2, 25, 'C2001K', '5003', '', '1002', 'KS', 'WRONG ITEM POSTED',
    DATEADD(hour, -2, GETDATE()), NULL, 'R', 0);

INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, TransDate)
VALUES
('20002', 'PC', '7001', 200, '1002', 1, '5001', 'DISCONTINUED BY THE DOCTOR', DATEADD(hour, -24, GETDATE())),
('20002', 'CC', '8002', 385, '1002', 1, '5002', 'EXCESS QUANTITY', DATEADD(hour, -3, GETDATE())),
('20002', 'PC', '7005', 25, '1002', 2, '5003', 'WRONG ITEM POSTED', DATEADD(hour, -2, GETDATE()));

INSERT INTO INVENTORY..tbInvCreditMemoPrint (UserID, IdNum, RefNum, ChargeSlip, Description, Quantity, Amount, QtyIssued)
VALUES ('1001', '20002', '5001', 'C2001K', 'HEPARIN SODIUM 5,000 IU/ML (HEPARINEX 5,000 IU VIAL) (ANTICOAGULANT)', 1, 200,
    0);

INSERT INTO INVENTORY..tbClientCreditMemo (LastNumber) VALUES (5003);

-- A pharmacy request of Bautista's, numbered when its form was printed.
INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, RecordStatus, UserID,
    PatientType, Amount, Dosage, DoctorID, Remarks, StationID, IsMedicine, IsGeneric
) VALUES
('HD20', '100005', '20002', 'PH', '7003', 'SALINEX 1 L BOTTLE', 2, DATEADD(hour, -5, GETDATE()), '', '1001', 'I', 200,
    'OD', '', 'FOR PRIMING', 'KS', 'Y', '0');
