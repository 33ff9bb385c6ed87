-- The results that answer the nurses' requests, one row per result row of a department: the admission, request
-- number, item and department of the request it answers. Radiology files ultrasound under UL, which the requests
-- send as US. Filter it by IdNum: reached only through a join, it may be read whole.
USE STATION;
GO

CREATE VIEW vwRequestResults AS
SELECT r.IdNum, r.RequestNum, r.ItemID, CASE r.SectionID WHEN 'UL' THEN 'US' ELSE r.SectionID END AS RevenueID,
    r.ResultDate, r.RadiologistID AS ResultBy
FROM RADIOLOGY..tbRadioResult AS r
WHERE r.SectionID IN ('XR', 'UL', 'CT', 'NU')
UNION ALL
SELECT l.IdNum, l.RequestNum, l.ItemID, 'LB' AS RevenueID, l.ResultDate, l.MedTech AS ResultBy
FROM LABORATORY..tbLabResult AS l
UNION ALL
SELECT h.IdNum, h.RequestNum, h.ItemID, 'HS' AS RevenueID, h.ResultDate, h.CardiologistID AS ResultBy
FROM STATION..tbHeartResult AS h
UNION ALL
SELECT t.IdNum, t.RequestNum, t.ItemID, 'PT' AS RevenueID, t.ResultDate, NULL AS ResultBy
FROM STATION..tbRehabResult AS t
UNION ALL
SELECT p.IdNum, p.RequestNum, p.ItemID, 'PA' AS RevenueID, p.ResultDate, p.DoctorID AS ResultBy
FROM STATION..tbPulmoResult AS p;
GO
