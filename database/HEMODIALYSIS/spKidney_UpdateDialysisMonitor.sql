-- Corrects the admission's latest monitor reading taken at that time of day.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_UpdateDialysisMonitor
    @IdNum varchar(20), @DialysisTime varchar(max), @DialysisBP varchar(max), @DialysisCR varchar(max),
    @PressureArterial varchar(max), @PressureVenous varchar(max), @BloodFlowRate varchar(max),
    @DialysisNP varchar(max), @DialysisTMP varchar(max), @AssessmentInterventions varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE HEMODIALYSIS..tbHemodialysisMonitor SET
        DialysisTime = @DialysisTime, DialysisBP = @DialysisBP, DialysisCR = @DialysisCR,
        PressureArterial = @PressureArterial, PressureVenous = @PressureVenous, BloodFlowRate = @BloodFlowRate,
        DialysisNP = @DialysisNP, DialysisTMP = @DialysisTMP, AssessmentInterventions = @AssessmentInterventions
    WHERE MonitorID = (
        SELECT MAX(MonitorID) FROM HEMODIALYSIS..tbHemodialysisMonitor
        WHERE IdNum = @IdNum AND DialysisTime = @DialysisTime
    );
END;
GO
