-- Departments, priced services, specimens and packages.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, Revenue, WithItems, LocationID, StockCardRevenueID) VALUES
('HD', 'HEMODIALYSIS', 'Y', NULL, NULL),
('HP', 'HEMODIALYSIS PACKAGE', 'Y', NULL, NULL),
('KS', 'KIDNEY SERVICE', 'Y', NULL, NULL),
('KM', 'KIDNEY MEDICINES', 'Y', '199', 'PH'),
('KU', 'KIDNEY SUPPLIES', 'Y', '200', 'CS'),
('LB', 'LABORATORY', 'Y', NULL, NULL),
('XR', 'X-RAY', 'Y', NULL, NULL),
('US', 'ULTRASOUND', 'Y', NULL, NULL),
('CT', 'CT-SCAN', 'Y', NULL, NULL),
('PA', 'PULMONARY', 'Y', NULL, NULL),
('MD', 'PROFESSIONAL FEE', 'Y', NULL, NULL),
('SM', 'PATIENT DISCOUNT', 'N', NULL, NULL);

INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, Unrestricted, RateA)
VALUES
('HD', '101', 'HEMODIALYSIS, NEW DIALYZER', 'Y', '1', 2500),
('HD', '102', 'HEMODIALYSIS, RE-USED DIALYZER', 'Y', '1', 1900),
('HD', '103', 'HEMODIAFILTRATION', 'Y', '1', 4200),
('HP', 'HD01', 'HEMO PACKAGE', 'Y', '1', 4500),
('HP', 'HD02', 'HEMO RE-USE PACKAGE', 'Y', '1', 2520),
('KS', '201', 'CATHETER DRESSING', 'N', '1', 300),
('KS', '202', 'OXYGEN, PER HOUR', 'Y', '1', 150),
('KS', '203', 'DIETARY COUNSELLING', 'N', '0', 500),
('LB', '301', 'COMPLETE BLOOD COUNT', 'Y', '1', 350),
('LB', '302', 'CREATININE', 'Y', '1', 280),
('LB', '303', 'POTASSIUM', 'Y', '1', 320),
('LB', '304', 'CULTURE AND SENSITIVITY', 'Y', '1', 1100),
('XR', '401', 'CHEST PA', 'Y', '1', 450),
('US', '501', 'KIDNEY AND BLADDER ULTRASOUND', 'Y', '1', 1300),
('CT', '551', 'ABDOMEN, PLAIN', 'Y', '1', 6500),
('PA', '601', 'ARTERIAL BLOOD GAS', 'Y', '1', 900),
('PA', '602', 'NEBULIZATION', 'N', '1', 200);

-- No two rates of a service are equal, so a price shows which column it came from.
UPDATE BUILD_FILE..tbCoOtherRevenue SET
    RateB = ROUND(RateA * 1.10, 2), RateC = ROUND(RateA * 1.20, 2), RateD = ROUND(RateA * 1.30, 2),
    RateE = ROUND(RateA * 1.40, 2), RateF = ROUND(RateA * 1.50, 2), RateG = ROUND(RateA * 1.05, 2),
    RateH = ROUND(RateA * 1.15, 2), RateI = ROUND(RateA * 1.25, 2), ICURate = ROUND(RateA * 1.60, 2),
    HMORateA = ROUND(RateA * 1.02, 2), HMORateB = ROUND(RateA * 1.12, 2), HMORateC = ROUND(RateA * 1.22, 2),
    HMORateD = ROUND(RateA * 1.32, 2), HMORateE = ROUND(RateA * 1.42, 2), HMORateF = ROUND(RateA * 1.52, 2),
    HMORateG = ROUND(RateA * 1.62, 2), HMORateH = ROUND(RateA * 1.18, 2), HMORateI = ROUND(RateA * 1.28, 2),
    HMORateJ = ROUND(RateA * 1.72, 2), HMOICURate = ROUND(RateA * 1.80, 2);

INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, FixRate)
SELECT OtherSectionID, OtherRevenueID, FixRate FROM BUILD_FILE..tbCoOtherRevenue;

INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID) VALUES
('301', 'COMPLETE BLOOD COUNT', 'HEMA'), ('302', 'CREATININE', 'CHEM'), ('303', 'POTASSIUM', 'CHEM'),
('304', 'CULTURE AND SENSITIVITY', 'MICRO');

INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Specimen) VALUES
('1', 'WHOLE BLOOD'), ('2', 'SERUM'), ('3', 'URINE'), ('4', 'CATHETER TIP');

INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES
('301', '1'), ('302', '2'), ('304', '1'), ('304', '3'), ('304', '4');

INSERT INTO HEMODIALYSIS..tbHemoPackage (
    PackageCode, PackageName, PackageAmount, RevenueID, ItemID, ItemDescription, Quantity, Amount
) VALUES
('HD01', 'HEMO PACKAGE', 4500, 'HD', '101', 'HEMODIALYSIS, NEW DIALYZER', 1, 2500),
('HD01', 'HEMO PACKAGE', 4500, 'KU', '8001', 'DIALYZER, HIGH FLUX', 1, 1200),
('HD01', 'HEMO PACKAGE', 4500, 'KU', '8002', 'BLOOD LINE SET', 1, 350),
('HD01', 'HEMO PACKAGE', 4500, 'KU', '8003', 'FISTULA NEEDLE 16G', 2, 90),
('HD01', 'HEMO PACKAGE', 4500, 'KM', '7001', 'HEPARINEX 5,000 IU VIAL', 1, 180),
('HD01', 'HEMO PACKAGE', 4500, 'KM', '7003', 'SALINEX 1 L BOTTLE', 2, 180),
('HD02', 'HEMO RE-USE PACKAGE', 2520, 'HD', '102', 'HEMODIALYSIS, RE-USED DIALYZER', 1, 1900),
('HD02', 'HEMO RE-USE PACKAGE', 2520, 'KU', '8002', 'BLOOD LINE SET', 1, 350),
('HD02', 'HEMO RE-USE PACKAGE', 2520, 'KU', '8003', 'FISTULA NEEDLE 16G', 2, 90),
('HD02', 'HEMO RE-USE PACKAGE', 2520, 'KM', '7001', 'HEPARINEX 5,000 IU VIAL', 1, 180);

INSERT INTO STATION..tbAdmPackage (PackageID, PackageName, DepartmentNo) VALUES
('AP01', 'FIRST DIALYSIS SESSION', 15), ('AP02', 'MONTHLY LABORATORY WORK-UP', 15);

INSERT INTO STATION..tbAdmPackageItem (PackageID, RevenueID, ItemID, Description, Quantity, Amount, Dosage, IsUsed)
VALUES
('AP01', 'HD', '101', 'HEMODIALYSIS, NEW DIALYZER', 1, 2400, '', 1),
('AP01', 'KU', '8001', 'DIALYZER, HIGH FLUX', 1, 1100, '', 1),
('AP01', 'KM', '7001', 'HEPARINEX 5,000 IU VIAL', 2, 300, 'BID', 1),
('AP01', 'LB', '301', 'COMPLETE BLOOD COUNT', 1, 300, '', 1),
('AP01', 'KS', '202', 'OXYGEN, PER HOUR', 2, 260, '', 0),
('AP02', 'LB', '301', 'COMPLETE BLOOD COUNT', 1, 300, '', 1),
('AP02', 'LB', '303', 'POTASSIUM', 1, 280, '', 1),
('AP02', 'LB', '304', 'CULTURE AND SENSITIVITY', 1, 1000, '', 1);
