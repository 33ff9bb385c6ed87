-- What has been paid of a doctor's professional fee on an admission. Always one row: 0 while nothing is paid.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE sp_Check_PF_Payment @IdNum varchar(20), @DoctorID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(SUM(Amount), 0) AS Amount
    FROM BILLING..tbPFPayment
    WHERE IdNum = @IdNum AND DoctorID = @DoctorID;
END;
GO
