-- The cash assessments of the patients whose name begins with the text, one row for each, newest first. Status is
-- REVOKED, the cashier's receipt number once paid, or UNPAID. With @ShowPrevious 'N' only those made today and those
-- still awaiting payment; with 'Y' every one, the older ones too.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_AssessmentStatusNew @LastName varchar(200), @ShowPrevious varchar(1) AS
BEGIN
    SET NOCOUNT ON;
    SELECT MIN(a.AssessmentID) AS [Key], MAX(a.PatientName) AS [Patient Name], MAX(a.TransDate) AS [Assessed On],
        MAX(a.DoctorName) AS [Requesting Doctor], a.Refnum AS [Assessment No.], SUM(a.Amount) AS Amount,
        CASE WHEN MAX(ISNULL(a.Status, '')) = 'R' THEN 'REVOKED'
             WHEN MAX(ISNULL(a.ORNumber, '')) <> '' THEN MAX(a.ORNumber)
             ELSE 'UNPAID' END AS Status,
        MAX(a.HospNum) AS [Hosp. No.], MAX(a.IdNum) AS [Adm. No.]
    FROM BILLING..tbCashAssessment AS a
    WHERE a.PatientName LIKE CONCAT(@LastName, '%')
    GROUP BY a.Refnum
    HAVING @ShowPrevious = 'Y' OR MAX(a.TransDate) >= CAST(GETDATE() AS date)
        OR (MAX(ISNULL(a.Status, '')) = '' AND MAX(ISNULL(a.ORNumber, '')) = '')
    ORDER BY MAX(a.TransDate) DESC, a.Refnum DESC;
END;
GO
