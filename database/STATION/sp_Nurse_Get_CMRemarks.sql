-- The standard remarks of a group; group 7 holds the reasons for credit memos.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_Get_CMRemarks @RemarkGroup int AS
BEGIN
    SET NOCOUNT ON;
    SELECT RemarkID AS Code, Remarks FROM STATION..tbNurseRemarks WHERE RemarkGroup = @RemarkGroup ORDER BY RemarkID;
END;
GO
