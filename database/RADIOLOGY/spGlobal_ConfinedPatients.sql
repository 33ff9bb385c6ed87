-- In-patient admissions with their rooms, discharged ones too unless only current ones are asked for: by the exact
-- admission number, or by the start of the last name.
USE RADIOLOGY;
GO

CREATE PROCEDURE spGlobal_ConfinedPatients @CurrentOnly bit, @ByIdNum bit, @Criterion varchar(200) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.LastName, m.FirstName, m.MiddleName, a.IdNum, a.HospNum, r.RoomClassID, a.RoomID, a.AdmDate, a.DcrDate,
        a.AccountNum
    FROM PATIENT_DATA..tbPatient AS a
    INNER JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = a.HospNum
    LEFT JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = a.RoomID
    WHERE a.IdNum IN (
        SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE @ByIdNum = 1 AND IdNum = @Criterion
        UNION ALL
        SELECT v.IdNum
        FROM PATIENT_DATA..tbMaster AS p
        INNER JOIN PATIENT_DATA..tbPatient AS v ON v.HospNum = p.HospNum
        WHERE @ByIdNum = 0 AND @Criterion <> '' AND p.LastName LIKE CONCAT(@Criterion, '%')
    )
        AND a.Recordstatus <> 'R' AND (@CurrentOnly = 0 OR a.DcrDate IS NULL)
    ORDER BY m.LastName, m.FirstName, a.AdmDate DESC;
END;
GO
