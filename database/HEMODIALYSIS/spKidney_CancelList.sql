-- The charge requests that may still be cancelled, by the patient's name ('0') or by the slip number ('1'), each
-- beginning with the text.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_CancelList @Kind varchar(1), @Text varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.RequestNum, r.RefNum, p.PatientName AS Patient, r.Exam, r.TransDate
    FROM HEMODIALYSIS..tbKidneyRequest AS r
    LEFT JOIN PATIENT_DATA..vwPersons AS p ON p.HospNum = r.HospNum
    WHERE r.CancelDate IS NULL
        AND ((@Kind = '0' AND p.PatientName LIKE CONCAT(@Text, '%')) OR (@Kind = '1' AND r.RefNum LIKE CONCAT(@Text, '%')))
    ORDER BY r.TransDate DESC, r.RequestNum DESC;
END;
GO
