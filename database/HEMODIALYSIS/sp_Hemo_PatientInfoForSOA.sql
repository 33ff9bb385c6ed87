-- The heading of a statement of account. Dates and times come as separate texts.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Hemo_PatientInfoForSOA @HospNum varchar(20), @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(NULLIF(v.AccountNum, ''), v.HospNum) AS AccountNum, m.PatientName,
        LTRIM(RTRIM(CONCAT(m.HouseStreet, ' ', m.Barangay))) AS Address1, m.TownProvince AS Address2,
        ISNULL(c.Company, 'PERSONAL') AS Company, v.HospNum,
        CONVERT(varchar(10), v.AdmDate, 101) AS AdmDate, CONVERT(varchar(10), v.DcrDate, 101) AS DcrDate,
        v.RoomID, r.RoomRate,
        RIGHT(FORMAT(v.AdmDate, 'MM/dd/yyyy hh:mm:ss tt', 'en-US'), 11) AS AdmTime,
        RIGHT(FORMAT(v.DcrDate, 'MM/dd/yyyy hh:mm:ss tt', 'en-US'), 11) AS DcrTime,
        CONVERT(varchar(10), v.BillingDate, 101) AS BillDate,
        RIGHT(FORMAT(v.BillingDate, 'MM/dd/yyyy hh:mm:ss tt', 'en-US'), 11) AS billTime
    FROM PATIENT_DATA..vwVisits AS v
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = v.HospNum
    LEFT JOIN BUILD_FILE..tbCoCompany AS c ON c.AccountNum = v.AccountNum
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = v.RoomID
    WHERE v.IdNum = @IdNum AND v.HospNum = @HospNum;
END;
GO
