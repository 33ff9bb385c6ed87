-- The discharged registrations of a patient type, without the revoked ones. An empty date means any day.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_ListPrevious_HemoPatient
    @PatientType varchar(1), @LastName varchar(200), @HospNum varchar(max), @IdNum varchar(max), @Registered datetime
AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.HospNum AS [Hospital #], r.IdNum AS [Admission #], r.PatientName AS [Patient Name],
        r.AdmDate AS [Admission Date], r.DcrDate AS [Discharged Date], r.BillingDate AS [Billing Date],
        r.PatientType, r.HemoNum, r.OPDStatus,
        ISNULL((SELECT room.RoomClassID FROM BUILD_FILE..tbCoRoom AS room WHERE room.RoomID = r.RoomID), 'A') AS Class
    FROM HEMODIALYSIS..vwRegistrations AS r
    WHERE r.RegistrationID IN (
        -- One branch for each criterion, so that each finds its rows through an index.
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster WHERE @LastName = '' AND @HospNum = '' AND @IdNum = ''
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster WHERE HospNum = @HospNum
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = @IdNum
        UNION ALL
        SELECT RegistrationID FROM HEMODIALYSIS..tbHemoMaster
        WHERE @LastName <> ''
            AND HospNum IN (SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE CONCAT(@LastName, '%'))
    )
        AND r.DcrDate IS NOT NULL AND r.OPDStatus <> 'R' AND r.PatientType = @PatientType
        AND (@LastName = '' OR r.LastName LIKE CONCAT(@LastName, '%'))
        AND (@HospNum = '' OR r.HospNum = @HospNum) AND (@IdNum = '' OR r.IdNum = @IdNum)
        AND (NULLIF(@Registered, CAST('' AS datetime)) IS NULL OR DATEDIFF(day, r.AdmDate, @Registered) = 0)
    ORDER BY r.LastName, r.FirstName, r.AdmDate DESC;
END;
GO
