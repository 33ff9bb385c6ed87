-- What billing allows of an admission or visit, department by department. No row: nothing is on file.
USE PATIENT_DATA;
GO

CREATE PROCEDURE Client_GetClearances @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT Okeylab, Okeyxray, Okeyultra, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS
    FROM PATIENT_DATA..tbPatient2
    WHERE IdNum = @IdNum;
END;
GO
