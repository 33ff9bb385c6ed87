-- The specimens on which a laboratory exam can be done.
USE STATION;
GO

CREATE PROCEDURE sp_Nurse_GetLabExam_Specimen @LabExamID varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT a.SpecimenID AS Code, b.Specimen AS Description
    FROM BUILD_FILE..tbCoLabSpecimenExam AS a
    LEFT JOIN BUILD_FILE..tbCoLabSpecimen AS b ON b.SpecimenID = a.SpecimenID
    WHERE a.LabExamID = @LabExamID
    ORDER BY b.Specimen;
END;
GO
