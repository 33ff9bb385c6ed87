-- The numbered supply or medicine requests of an admission, newest first: one row for each request number.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spHemo_LoadPHCSRequest @IdNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT r.RequestNum AS [Request.#], MIN(r.RequestDate) AS RequestDate, MIN(m.PatientName) AS PatientName,
        MIN(r.HospNum) AS HospNum, r.IdNum, MIN(CONCAT(d.FirstName, ' ', d.LastName)) AS DoctorName
    FROM STATION..tbNurseCommunicationFile AS r
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = r.HospNum
    LEFT JOIN BUILD_FILE..tbCoDoctor AS d ON d.DoctorID = r.DoctorID
    WHERE r.IdNum = @IdNum AND r.RevenueID = @RevenueID AND r.RequestNum <> ''
    GROUP BY r.RequestNum, r.IdNum
    ORDER BY MIN(r.RequestDate) DESC, r.RequestNum DESC;
END;
GO
