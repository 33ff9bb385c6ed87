-- The doctors' professional fees of a period: the billed rows of department MD, whose item is the doctor.
USE BILLING;
GO

CREATE PROCEDURE Report_Commission @StartDate datetime, @EndDate datetime AS
BEGIN
    SET NOCOUNT ON;
    SELECT c.ItemID AS DoctorID,
        ISNULL(RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)), c.Description) AS DoctorName,
        c.TransDate, c.RefNum, c.HospNum, c.IdNum,
        RTRIM(CONCAT(m.LastName, ', ', m.FirstName, ' ', m.MiddleName)) AS PatientName, c.PatientType,
        c.BilledAmount AS Fee
    FROM BILLING..vwPatientCharges AS c
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = c.ItemID
    LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = c.HospNum
    WHERE c.TransDate >= @StartDate AND c.TransDate < DATEADD(day, 1, @EndDate) AND c.IsCovered = 0
        AND c.RevenueID = 'MD'
    ORDER BY ISNULL(RTRIM(CONCAT(d.LastName, ', ', d.FirstName, ' ', d.MiddleName)), c.Description), c.ItemID,
        c.TransDate, c.RefNum;
END;
GO
