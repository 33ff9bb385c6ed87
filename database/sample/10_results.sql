-- Examination results. Villarosa's confinement has requests of every department, all resulted; Galang and Ignacio
-- have the readings of what their slips charged. Peña has none.

-- The requests that the results answer, as the chart sent them: each processed ('P', with its process date) by the
-- department, whose result row carries the request's number and item.
INSERT INTO STATION..tbNurseCommunicationFile (
    RequestNum, HospNum, IdNum, RevenueID, ItemID, Description, Quantity, RequestDate, ProcessDate, RecordStatus, UserID
) VALUES
('HD101', '100004', '20001', 'XR', '401', 'CHEST PA', 1, DATEADD(hour, -94, GETDATE()), DATEADD(hour, -93, GETDATE()),
    'P', '1002'),
('HD102', '100004', '20001', 'LB', '302', 'CREATININE', 1,
    DATEADD(hour, -86, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -85, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD103', '100004', '20001', 'LB', '303', 'POTASSIUM', 1,
    DATEADD(hour, -86, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -85, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD104', '100004', '20001', 'LB', '301', 'COMPLETE BLOOD COUNT', 1,
    DATEADD(hour, -62, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -61, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD105', '100004', '20001', 'US', '501', 'KIDNEY AND BLADDER ULTRASOUND', 1, DATEADD(hour, -50, GETDATE()),
    DATEADD(hour, -49, GETDATE()), 'P', '1002'),
('HD106', '100004', '20001', 'XR', '401', 'CHEST PA', 1, DATEADD(hour, -48, GETDATE()), DATEADD(hour, -47, GETDATE()),
    'P', '1002'),
('HD107', '100004', '20001', 'LB', '302', 'CREATININE', 1,
    DATEADD(hour, -42, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -41, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD108', '100004', '20001', 'LB', '303', 'POTASSIUM', 1,
    DATEADD(hour, -42, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -41, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD109', '100004', '20001', 'LB', '303', 'POTASSIUM', 1,
    DATEADD(hour, -36, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -36, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD110', '100004', '20001', 'CT', '551', 'ABDOMEN, PLAIN', 1, DATEADD(hour, -27, GETDATE()),
    DATEADD(hour, -26, GETDATE()), 'P', '1002'),
('HD111', '100004', '20001', 'HS', '901', 'ECG, 12 LEADS', 1, DATEADD(hour, -26, GETDATE()),
    DATEADD(hour, -25, GETDATE()), 'P', '1002'),
('HD112', '100004', '20001', 'HS', '902', '2D ECHOCARDIOGRAPHY', 1, DATEADD(hour, -26, GETDATE()),
    DATEADD(hour, -24, GETDATE()), 'P', '1002'),
('HD113', '100004', '20001', 'PT', '701', 'PHYSICAL THERAPY EVALUATION', 1, DATEADD(hour, -25, GETDATE()),
    DATEADD(hour, -24, GETDATE()), 'P', '1002'),
('HD114', '100004', '20001', 'NU', '851', 'RENAL SCAN (DTPA)', 1, DATEADD(hour, -25, GETDATE()),
    DATEADD(hour, -23, GETDATE()), 'P', '1002'),
('HD115', '100004', '20001', 'LB', '304', 'CULTURE AND SENSITIVITY', 1,
    DATEADD(hour, -74, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -73, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002'),
('HD116', '100004', '20001', 'PA', '601', 'ARTERIAL BLOOD GAS', 1, DATEADD(hour, -6, GETDATE()),
    DATEADD(hour, -5, GETDATE()), 'P', '1002'),
('HD117', '100004', '20001', 'XR', '401', 'CHEST PA', 1, DATEADD(hour, -5, GETDATE()), DATEADD(hour, -4, GETDATE()),
    'P', '1002'),
('HD118', '100004', '20001', 'LB', '301', 'COMPLETE BLOOD COUNT', 1,
    DATEADD(hour, -18, CAST(CAST(GETDATE() AS date) AS datetime)),
    DATEADD(hour, -17, CAST(CAST(GETDATE() AS date) AS datetime)), 'P', '1002');

-- The unit's request counter goes on after the sample's requests, which are numbered apart from the treatments'.
INSERT INTO HEMODIALYSIS..tbNurseHemoSlip (RequestNum) VALUES (118);

-- Readings of the imaging sections, two of them in rich text with a bold heading and a list.
INSERT INTO RADIOLOGY..tbRadioResult (
    SectionID, TransNum, HospNum, IdNum, RequestNum, RefNum, ItemID, ExamName, TransDate, ResultDate, RadiologistID,
    Interpretation
) VALUES
('XR', 'X2601', '100004', '20001', 'HD101', '', '401', 'CHEST PA', DATEADD(hour, -93, GETDATE()),
    DATEADD(hour, -90, GETDATE()), '103',
    '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\pard\f0\fs20 {\b FINDINGS:}\par
{\pntext 1.\tab}Hazy densities in both lower lung fields.\par
{\pntext 2.\tab}The heart is enlarged, the cardiothoracic ratio 0.58.\par
{\b IMPRESSION:} Pulmonary congestion; cardiomegaly.\par
}'),
('XR', 'X2614', '100004', '20001', 'HD106', '', '401', 'CHEST PA', DATEADD(hour, -47, GETDATE()),
    DATEADD(hour, -44, GETDATE()), '103',
    '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\pard\f0\fs20 {\b FOLLOW-UP:} compared with the film of two days ago\par
{\pntext 1.\tab}The lower lung fields are clearer.\par
{\pntext 2.\tab}The heart size is unchanged.\par
{\b IMPRESSION:} Resolving pulmonary congestion.\par
}'),
('XR', 'X2630', '100004', '20001', 'HD117', '', '401', 'CHEST PA', DATEADD(hour, -4, GETDATE()),
    DATEADD(hour, -2, GETDATE()), '103', 'Clear lung fields. The heart is slightly enlarged.
Impression: no active lung disease.'),
('UL', 'U0871', '100004', '20001', 'HD105', '', '501', 'KIDNEY AND BLADDER ULTRASOUND', DATEADD(hour, -49, GETDATE()),
    DATEADD(hour, -46, GETDATE()), '104',
    '{\rtf1\ansi\deff0\pard {\b KIDNEYS:} both small, 8.1 and 8.4 cm, with thin echogenic cortices.\par
{\b IMPRESSION:} Bilateral chronic renal parenchymal disease.\par
}'),
('CT', 'C0233', '100004', '20001', 'HD110', '', '551', 'ABDOMEN, PLAIN', DATEADD(hour, -26, GETDATE()),
    DATEADD(hour, -20, GETDATE()), '103',
    '{\rtf1\ansi\deff0\pard {\b FINDINGS:} Small kidneys without stones or obstruction. No free fluid.\par
{\b IMPRESSION:} Chronic kidney disease; no acute abdominal finding.\par
}'),
('NU', 'N0045', '100004', '20001', 'HD114', '', '851', 'RENAL SCAN (DTPA)', DATEADD(hour, -23, GETDATE()),
    DATEADD(hour, -19, GETDATE()), '104', 'Poor uptake and slow excretion by both kidneys. GFR 9 mL/min.'),
('XR', 'X2402', '100016', '19002', '', 'C1003K', '401', 'CHEST PA', DATEADD(day, -20, GETDATE()),
    DATEADD(day, -20, GETDATE()), '103', 'Normal chest findings.');

-- Laboratory results of three sections on the four days before the sample is loaded, timed from midnight so that
-- they keep to their days whatever the hour: the potassium was done twice on one day, and the culture gives a text.
INSERT INTO LABORATORY..tbLabResult (
    HospNum, IdNum, RequestNum, ItemID, Reference, SectionName, LabExamID, LabExam, Result, Unit, NormalValue,
    ResultDate, Pathologist, MedTech
)
SELECT '100004', '20001', r.RequestNum, r.ItemID, r.Reference, r.SectionName, r.LabExamID, r.LabExam, r.Result, r.Unit,
    r.NormalValue, DATEADD(hour, r.HourOffset, CAST(CAST(GETDATE() AS date) AS datetime)),
    'DR. LEONORA BASA', 'CARMELA RIVAS, RMT'
FROM (
    SELECT 'HD102' AS RequestNum, '302' AS ItemID, 'L0412' AS Reference, 'BLOOD CHEMISTRY' AS SectionName,
        'CREA' AS LabExamID, 'CREATININE' AS LabExam, '8.40' AS Result, 'mg/dL' AS Unit,
        '0.6 - 1.2 mg/dL' AS NormalValue, -80 AS HourOffset
    UNION ALL SELECT 'HD103', '303', 'L0413', 'BLOOD CHEMISTRY', 'K', 'POTASSIUM', '5.90', 'mmol/L', '3.5 - 5.1 mmol/L', -80
    UNION ALL SELECT 'HD104', '301', 'L0420', 'HEMATOLOGY', 'HGB', 'HEMOGLOBIN', '9.8', 'g/dL', '12.0 - 16.0 g/dL', -60
    UNION ALL SELECT 'HD104', '301', 'L0420', 'HEMATOLOGY', 'HCT', 'HEMATOCRIT', '29', '%', '37 - 47 %', -60
    UNION ALL SELECT 'HD104', '301', 'L0420', 'HEMATOLOGY', 'WBC', 'WHITE BLOOD CELLS', '7.20', 'x10^9/L', '5.0 - 10.0', -60
    UNION ALL SELECT 'HD107', '302', 'L0433', 'BLOOD CHEMISTRY', 'CREA', 'CREATININE', '6.10', 'mg/dL', '0.6 - 1.2 mg/dL',
        -40
    UNION ALL SELECT 'HD108', '303', 'L0434', 'BLOOD CHEMISTRY', 'K', 'POTASSIUM', '5.20', 'mmol/L', '3.5 - 5.1 mmol/L', -40
    UNION ALL SELECT 'HD109', '303', 'L0437', 'BLOOD CHEMISTRY', 'K', 'POTASSIUM', '4.80', 'mmol/L', '3.5 - 5.1 mmol/L', -34
    UNION ALL SELECT 'HD118', '301', 'L0451', 'HEMATOLOGY', 'HGB', 'HEMOGLOBIN', '10.2', 'g/dL', '12.0 - 16.0 g/dL', -16
    UNION ALL SELECT 'HD118', '301', 'L0451', 'HEMATOLOGY', 'HCT', 'HEMATOCRIT', '31', '%', '37 - 47 %', -16
    UNION ALL SELECT 'HD118', '301', 'L0451', 'HEMATOLOGY', 'WBC', 'WHITE BLOOD CELLS', '6.80', 'x10^9/L', '5.0 - 10.0', -16
    UNION ALL SELECT 'HD115', '304', 'L0415', 'MICBIOLOGY', 'CS', 'CULTURE AND SENSITIVITY', 'NO GROWTH AFTER 48 HOURS',
        '', 'NO GROWTH', -14
) AS r;

-- Galang's charged complete blood count.
INSERT INTO LABORATORY..tbLabResult (
    HospNum, IdNum, RequestNum, ItemID, Reference, SectionName, LabExamID, LabExam, Result, Unit, NormalValue,
    ResultDate, Pathologist, MedTech
) VALUES
('100015', '202B', '', '301', 'L0101', 'HEMATOLOGY', 'HGB', 'HEMOGLOBIN', '11.0', 'g/dL', '13.0 - 17.0 g/dL',
    DATEADD(day, -30, GETDATE()), 'DR. LEONORA BASA', 'CARMELA RIVAS, RMT');

-- Heart station: one result names both doctors, the other has no cardiologist yet.
INSERT INTO STATION..tbHeartResult (
    HospNum, IdNum, RequestNum, ItemID, ExamName, TransDate, ResultDate, Form, AttendingDrID, CardiologistID
) VALUES
('100004', '20001', 'HD111', '901', 'ECG, 12 LEADS', DATEADD(hour, -25, GETDATE()), DATEADD(hour, -22, GETDATE()), 'E',
    '102', '103'),
('100004', '20001', 'HD112', '902', '2D ECHOCARDIOGRAPHY', DATEADD(hour, -24, GETDATE()), DATEADD(hour, -18, GETDATE()),
    'E', '102', '');

INSERT INTO STATION..tbRehabResult (
    HospNum, IdNum, RefNum, RequestNum, ItemID, ExamName, ResultDate, Result, InitialEvaluation, Endorsement
) VALUES
('100004', '20001', 'PT0077', 'HD113', '701', 'PHYSICAL THERAPY EVALUATION', DATEADD(hour, -20, GETDATE()),
    'Fair standing balance; walks 20 metres with a walker.',
    'Generalized weakness after a long confinement. Muscle strength 4/5 in both legs.',
    'Daily ambulation with the nurse; home exercises taught to the daughter.');

INSERT INTO STATION..tbPulmoResult (
    TransNum, HospNum, IdNum, RequestNum, ItemID, ExamName, TransDate, ResultDate, DoctorID, Interpretation
) VALUES
('P0310', '100004', '20001', 'HD116', '601', 'ARTERIAL BLOOD GAS', DATEADD(hour, -5, GETDATE()),
    DATEADD(hour, -4, GETDATE()), '103', 'Compensated metabolic acidosis. pH 7.36, pCO2 30, HCO3 17.');
