-- Saves the short dialysis sheet of a treatment, which shares its row with the hemodialysis sheet.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spKidney_SaveDialysisSheet
    @HospNum varchar(20), @IdNum varchar(20), @RequestNum varchar(20), @DialysisNumber varchar(max),
    @MachineNumber varchar(max), @PatientType varchar(max), @PreviousDryWt varchar(max), @PreHDWt varchar(max),
    @WeightGain varchar(max), @PostHDWt varchar(max), @PreHDBP varchar(max), @PostHDBP varchar(max),
    @VascularAccess varchar(max), @PhysicalFindings varchar(max), @OrderTargetUF varchar(max),
    @OrderOthers varchar(max), @Dialyzer varchar(max), @New varchar(max), @Reuse varchar(max), @Heparin varchar(max),
    @DialysisBath varchar(max), @Additives varchar(max), @Dialysate varchar(max), @FlowRate varchar(max),
    @SheetExtra varchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    EXEC HEMODIALYSIS..Client_OpenResultEntry @HospNum, @IdNum, @RequestNum;
    UPDATE HEMODIALYSIS..tbHemodialysisResultEntry SET
        SheetVersion = 1, SavedDate = GETDATE(),
        HospNum = @HospNum, DialysisNumber = @DialysisNumber, MachineNumber = @MachineNumber,
        PatientType = @PatientType, PreviousDryWt = @PreviousDryWt, PreHDWt = @PreHDWt, WeightGain = @WeightGain,
        PostHDWt = @PostHDWt, PreHDBP = @PreHDBP, PostHDBP = @PostHDBP, VascularAccess = @VascularAccess,
        PhysicalFindings = @PhysicalFindings, OrderTargetUF = @OrderTargetUF, OrderOthers = @OrderOthers,
        Dialyzer = @Dialyzer, New = @New, Reuse = @Reuse, Heparin = @Heparin, DialysisBath = @DialysisBath,
        Additives = @Additives, Dialysate = @Dialysate, FlowRate = @FlowRate, SheetExtra = @SheetExtra
    WHERE IdNum = @IdNum AND RequestNum = @RequestNum;
END;
GO
