-- The lines of one supply or medicine request, for its printed form, with who asked and the patient's doctor.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE Report_RequestForm @IdNum varchar(20), @RequestNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.ItemID, r.Description, r.Dosage, r.Quantity, r.Amount, r.Remarks, r.RequestDate,
        CASE WHEN e.EmployeeID IS NULL THEN r.UserID ELSE CONCAT(e.FirstName, ' ', e.LastName) END AS RequestedBy,
        CASE WHEN d.DoctorID IS NULL THEN '' ELSE CONCAT('DR. ', d.FirstName, ' ', d.LastName) END AS Doctor
    FROM STATION..tbNurseCommunicationFile AS r
    LEFT JOIN PASSWORD..tbPasswordMaster AS e ON e.EmployeeID = r.UserID
    LEFT JOIN PATIENT_DATA..vwVisits AS v ON v.IdNum = r.IdNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = COALESCE(NULLIF(r.DoctorID, ''), v.DoctorID)
    WHERE r.IdNum = @IdNum AND r.RequestNum = @RequestNum AND r.RevenueID = @RevenueID
    ORDER BY r.CommunicationID;
END;
GO
