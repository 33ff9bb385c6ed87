-- The treatments that await a sheet: of in-patients (flag '0') charged on the date, or of out-patients ('1') charged or
-- admitted on it. Without a date, of any day.
-- Called with the flag alone, as the older list does, '1' lists all that await a sheet and '0' all that have one.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_ListKidneyPatient @Flag varchar(1), @LastName varchar(200) = NULL, @Date datetime = NULL AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @Status varchar(1) = CASE WHEN @LastName IS NULL AND @Flag = '0' THEN 'R' ELSE 'X' END;
    SELECT t.HospNum AS [Hospital #], t.IdNum AS [Admission #], t.RequestNum AS [Request #],
        t.PatientName AS [Patient Name], t.RefNum AS ChargeSlip, t.Description AS Treatment, t.ItemID AS [Item Code],
        t.TransDate AS [Date Charged]
    FROM HEMODIALYSIS..vwTreatments AS t
    LEFT JOIN PATIENT_DATA..tbOutPatient AS o ON o.IdNum = t.IdNum
    WHERE t.Recordstatus = @Status
        AND (@LastName IS NULL OR t.PatientType = CASE WHEN @Flag = '0' THEN 'I' ELSE 'O' END)
        AND t.LastName LIKE CONCAT(@LastName, '%')
        AND (
            NULLIF(@Date, CAST('' AS datetime)) IS NULL
            OR DATEDIFF(day, t.TransDate, @Date) = 0 OR DATEDIFF(day, o.AdmDate, @Date) = 0
        )
    ORDER BY t.PatientName, t.LogID;
END;
GO
