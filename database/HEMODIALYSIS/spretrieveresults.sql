-- Reads a treatment sheet (version 2) back, with the patient's name.
USE HEMODIALYSIS;
GO

CREATE PROCEDURE spretrieveresults @RequestNum varchar(20) AS
BEGIN
    SET NOCOUNT ON;
    SELECT m.PatientName,
        s.RequestNum, s.HospNum, s.IdNum, s.PatientType, s.Age, s.Sex, s.CivilStatus, s.RoomID, s.AdmDate,
        s.hepa_antiHCV, s.hepa_HbSag, s.hepa_AntiHBS, s.primedBy, s.initiatedBy, s.processedBy, s.terminatedBy,
        s.WT_Pre, s.DryWT_Pre, s.BP_Standing_Pre, s.BP_Sitting_Pre, s.PR_Standing_Pre, s.PR_Sitting_Pre, s.SPO2_Pre,
        s.Complaints, s.Pallor, s.Cyanosis, s.cardiac_pre, s.Respiratory_Pre, s.Mental_Pre, s.GCS_Pre, s.GI_Pre,
        s.Fluid_Pre, s.Access_Pre, s.Access2_Pre, s.WT_Post, s.BP_Standing_Post, s.BP_Sitting_Post,
        s.PR_Standing_Post, s.PR_Sitting_Post, s.SPO2_Post, s.Cardiac_Post, s.Respiratory_Post, s.Mental_Post,
        s.GCS_Post, s.Fluid_Post, s.Access_Post, s.UFG, s.DialysisNo, s.Duration, s.Machine, s.TimeOn,
        s.timeonmeridiam, s.TimeOff, s.timeoffmeridiam, s.machinetest, s.Conductivity, s.Temperature, s.ResidualTest,
        s.Bath, s.Incorporation, s.Dialyzer, s.NumOfReUse, s.Heparin, s.NurseNote, s.DoctorOrder, s.Time1, s.BP1,
        s.PR1, s.Bfr1, s.AP1, s.VP1, s.TMP1, s.UFV1, s.Time2, s.BP2, s.PR2, s.Bfr2, s.AP2, s.VP2, s.TMP2, s.UFV2,
        s.Time3, s.BP3, s.PR3, s.Bfr3, s.AP3, s.VP3, s.TMP3, s.UFV3, s.Time4, s.BP4, s.PR4, s.Bfr4, s.AP4, s.VP4,
        s.TMP4, s.UFV4, s.Time5, s.BP5, s.PR5, s.Bfr5, s.AP5, s.VP5, s.TMP5, s.UFV5, s.Time6, s.BP6, s.PR6, s.Bfr6,
        s.AP6, s.VP6, s.TMP6, s.UFV6, s.Time7, s.BP7, s.PR7, s.Bfr7, s.AP7, s.VP7, s.TMP7, s.UFV7, s.HGB, s.HCT,
        s.PaymentMode, s.treatmentCount, s.treatmentremarks, s.treatmentmode
    FROM HEMODIALYSIS..tbHemoTreatmentSheet AS s
    LEFT JOIN PATIENT_DATA..vwPersons AS m ON m.HospNum = s.HospNum
    WHERE s.RequestNum = @RequestNum;
END;
GO
