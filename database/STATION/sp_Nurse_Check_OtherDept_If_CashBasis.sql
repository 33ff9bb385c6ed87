-- Whether billing put an admission or visit on cash basis for a department: a row for every department on file.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Check_OtherDept_If_CashBasis @IdNum varchar(20), @RevenueID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT CASE WHEN EXISTS (
            SELECT * FROM PATIENT_DATA..tbPatientCashBasis AS c WHERE c.IdNum = @IdNum AND c.RevenueID = @RevenueID
        ) THEN 1 ELSE 0 END AS CashBasis,
        d.ItemName AS Department
    FROM BUILD_FILE..tbCoNurseDepartment AS d
    WHERE d.RevenueID = @RevenueID;
END;
GO
