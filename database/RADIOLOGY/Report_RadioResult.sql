-- The reading of one imaging examination of an admission, with its patient, for the printed result (radioresult.rpt).
USE RADIOLOGY;
GO

CREATE PROCEDURE Report_RadioResult @TransNum varchar(20), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.TransNum, r.ExamName, r.TransDate, r.ResultDate, r.Interpretation, r.RequestNum, r.HospNum, r.IdNum,
        m.PatientName, m.Age, m.Sex, v.RoomID,
        CONCAT('DR. ', d.FirstName, ' ', d.MiddleName, ' ', d.LastName) AS Radiologist
    FROM RADIOLOGY..tbRadioResult AS r
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = r.HospNum
    LEFT JOIN PATIENT_DATA..vwVisits AS v ON v.IdNum = r.IdNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = r.RadiologistID
    WHERE r.TransNum = @TransNum AND r.IdNum = @IdNum;
END;
GO
