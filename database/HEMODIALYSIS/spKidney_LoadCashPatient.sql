-- The sheet heading of a cash patient's treatment.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_LoadCashPatient @HospNum varchar(20), @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, m.Sex, m.CivilStatus, m.Age, l.HospNum, l.IdNum, l.RoomID AS Room,
        l.DoctorName AS Doctor, l.TransDate
    FROM HEMODIALYSIS..tbHemodialysisLogbook AS l
    INNER JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = l.HospNum
    WHERE l.RequestNum = @RequestNum AND l.HospNum = @HospNum AND l.IsTreatment = 1;
END;
GO
