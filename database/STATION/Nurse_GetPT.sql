-- An admission's rehabilitation-medicine results, latest first.
USE STATION;
GO

CREATE PROCEDURE Nurse_GetPT @IdNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT RefNum AS [REF. NO], RequestNum AS [REQ. NO], ExamName AS [EXAM. NAME], ResultDate AS [RESULT DATE],
        Result AS [result], InitialEvaluation AS [INITIALEVALUATION], Endorsement AS [Endorsement]
    FROM STATION..tbRehabResult
    WHERE IdNum = @IdNum
    ORDER BY ResultDate DESC, ResultID DESC;
END;
GO
