-- Recorded treatments: version 2 sheets for all the earlier slips but Galang's, who has a version 1 sheet.
-- Today's three treatments still await theirs.
UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET
    Recordstatus = 'R', ExamStatus = CASE WHEN IsTreatment = 1 AND RefNum <> 'C1002K' THEN 'W' END
WHERE RefNum IN ('C1001K', 'C1002K', 'C1003K', 'C1004K', 'C1005K');

INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (
    HospNum, IdNum, RequestNum, UserId, PatientType, SavedDate, ResultDate, SheetVersion
)
SELECT HospNum, IdNum, RequestNum, '1002', PatientType, TransDate, CONVERT(varchar(10), TransDate, 101),
    CASE WHEN ExamStatus = 'W' THEN 2 ELSE 1 END
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE IsTreatment = 1 AND Recordstatus = 'R';

UPDATE HEMODIALYSIS..tbHemodialysisResultEntry SET
    DialysisNumber = '14', MachineNumber = '2', HdStartTime = '8:00 AM', HdEndTime = '12:00 PM', DryWeight = '63.0',
    WtPreHD = '65.4', WtPostHD = '63.1', PostHDRemarks = 'Tolerated well', HdNursePatient1 = 'J. MERCADO',
    HdNurseMachine1 = 'A. SANTOS', UFV = '2400', BFR = '250', DFR = '500', Duration = '4 hrs', Bath = 'Bicarbonate',
    Heparin = 'Regular', DialyzerType = 'High flux', DialyzerUse = '1', BloodLineUse = '1',
    PhysiciansOrders = 'Four hours, target 2.4 L.', SignificantData = 'Left arm fistula.',
    Time1 = '8:00', Bfr1 = '200', AP1 = '-110', VP1 = '100', TMP1 = '60',
    Time2 = '10:00', Bfr2 = '250', AP2 = '-130', VP2 = '120', TMP2 = '70',
    TIMETIME1 = '8:00', BP1 = '150/90', CR1 = '82', RR1 = '18', TEMP1 = '36.5',
    TIMETIME2 = '10:00', BP2 = '135/85', CR2 = '78', RR2 = '18', TEMP2 = '36.4',
    ArrAmbulatory = '1', GaitSteady = '1', LOCAlert = '1', NVENone = '1', BreathingNormal = '1', LungsClear = '1',
    HeartRhythRegular = '1', EdemaLowerExt = '1', EdemaText = 'Grade 1', EmotionalAppropriate = '1', SleepGood = '1',
    AppetiteFair = '1', AccessCondGood = '1', ComplaintsNone = '1', PreDialysisNurse = 'J. MERCADO',
    TreatmentUneventful = '1', PDEvalPxCondFair = '1', PDEvalBreathNormal = '1', PDEvalDcrAmbulatory = '1',
    PDEvalNurse = 'J. MERCADO'
WHERE SheetVersion = 1;

INSERT INTO HEMODIALYSIS..tbHemodialysisMasterFile (HospNum, IdNum, DialysisNumber, FileNumber) VALUES
('100015', '202B', '14', '1');

INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (
    RequestNum, HospNum, IdNum, RefNum, ItemID, EmployeeCode, SavedDate, PatientType, Age, Sex, CivilStatus, RoomID,
    AdmDate
)
SELECT l.RequestNum, l.HospNum, l.IdNum, l.RefNum, l.ItemID, '1002', l.TransDate, l.PatientType,
    CAST(p.Age AS varchar(10)), p.Sex, p.CivilStatus, l.RoomID, FORMAT(h.AdmDate, 'MM/dd/yyyy hh:mm:ss tt', 'en-US')
FROM HEMODIALYSIS..tbHemodialysisLogbook AS l
INNER JOIN PATIENT_DATA..vwPersons AS p ON p.HospNum = l.HospNum
INNER JOIN HEMODIALYSIS..tbHemoMaster AS h ON h.IdNum = l.IdNum
WHERE l.ExamStatus = 'W';

UPDATE HEMODIALYSIS..tbHemoTreatmentSheet SET
    hepa_antiHCV = 'Non-reactive', hepa_HbSag = 'Non-reactive', hepa_AntiHBS = 'Reactive', primedBy = 'J. MERCADO',
    initiatedBy = 'A. SANTOS', processedBy = 'J. MERCADO', terminatedBy = 'A. SANTOS', WT_Pre = '61.8',
    DryWT_Pre = '59.5', BP_Standing_Pre = '150/90', BP_Sitting_Pre = '145/90', PR_Standing_Pre = '84',
    PR_Sitting_Pre = '80', SPO2_Pre = '97', Complaints = 'None', cardiac_pre = 'Regular Pulse',
    Respiratory_Pre = 'Clear BS', Mental_Pre = 'Alert', GCS_Pre = '15', Fluid_Pre = 'Feet Edema', Access_Pre = 'AVF',
    Access2_Pre = 'Normal', WT_Post = '59.6', BP_Standing_Post = '130/80', BP_Sitting_Post = '130/85',
    PR_Standing_Post = '78', PR_Sitting_Post = '76', SPO2_Post = '98', Cardiac_Post = 'Regular Pulse',
    Respiratory_Post = 'Clear BS', Mental_Post = 'Alert', GCS_Post = '15', Fluid_Post = 'No Edema',
    Access_Post = 'Normal', UFG = '2300', DialysisNo = '27', Duration = '4 hrs', Machine = '1', TimeOn = '08:00',
    timeonmeridiam = 'am', TimeOff = '12:00', timeoffmeridiam = 'pm', machinetest = 'Passed', Conductivity = '14.0',
    Temperature = '36.5', ResidualTest = 'Negative', Bath = 'Bicarbonate', Dialyzer = 'High flux', NumOfReUse = '0',
    Heparin = 'Regular: 3:1:1:1', NurseNote = 'Treatment tolerated well. No bleeding at the access site.',
    DoctorOrder = 'Four hours, target 2.3 L. Epoetin after the session.',
    Time1 = '08:00', BP1 = '150/90', PR1 = '82', Bfr1 = '200', AP1 = '-110', VP1 = '100', TMP1 = '60', UFV1 = '0',
    Time2 = '10:00', BP2 = '140/85', PR2 = '80', Bfr2 = '250', AP2 = '-130', VP2 = '120', TMP2 = '70', UFV2 = '1150',
    Time3 = '12:00', BP3 = '130/80', PR3 = '78', Bfr3 = '250', AP3 = '-130', VP3 = '120', TMP3 = '70', UFV3 = '2300',
    HGB = '10.4', HCT = '31', PaymentMode = 'CASHOUT', treatmentmode = 'HEMODIALYSIS';
