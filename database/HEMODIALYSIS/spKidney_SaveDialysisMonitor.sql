-- Adds one monitor reading to a treatment.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SaveDialysisMonitor
    @HospNum varchar(20), @IdNum varchar(20), @RequestNum varchar(20), @DialysisTime varchar(max),
    @DialysisBP varchar(max), @DialysisCR varchar(max), @PressureArterial varchar(max), @PressureVenous varchar(max),
    @BloodFlowRate varchar(max), @DialysisNP varchar(max), @DialysisTMP varchar(max),
    @AssessmentInterventions varchar(max), @MonitorExtra1 varchar(max), @MonitorExtra2 varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO HEMODIALYSIS..tbHemodialysisMonitor (
        HospNum, IdNum, RequestNum, DialysisTime, DialysisBP, DialysisCR, PressureArterial, PressureVenous,
        BloodFlowRate, DialysisNP, DialysisTMP, AssessmentInterventions, MonitorExtra1, MonitorExtra2
    )
    VALUES (
        @HospNum, @IdNum, @RequestNum, @DialysisTime, @DialysisBP, @DialysisCR, @PressureArterial, @PressureVenous,
        @BloodFlowRate, @DialysisNP, @DialysisTMP, @AssessmentInterventions, @MonitorExtra1, @MonitorExtra2
    );
END;
GO
