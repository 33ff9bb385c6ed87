#include "treatment_sheets/SheetFields.h"
#include "treatment_sheets/TreatmentSheetStore.h"
#include "treatment_sheets/Typing.h"
#include "ui_frmTreatmentSheet.h"

namespace treatment_sheets {

ui::FieldTable SetUpFields(const Ui::frmTreatmentSheet& form)
{
    ui::FieldTable fields{
        {"PatientName", form.txtName},
        {"RequestNum", form.txtTransNum},
        {"HospNum", form.txtHospNum},
        {"IdNum", form.txtIDnum},
        {"PatientType", {{"I", form.optPTYPE_0}, {"O", form.optPTYPE_1}}},
        {"Age", form.txtAge},
        {"Sex", form.txtSex},
        {"CivilStatus", form.txtCV},
        {"RoomID", form.txtRoomid},
        {"AdmDate", form.txtAdmDate},
        {"hepa_antiHCV", form.txtAntiHCV},
        {"hepa_HbSag", form.txtHbSAg},
        {"hepa_AntiHBS", form.txtAntiHBS},
        {"primedBy", form.txtPrimed},
        {"initiatedBy", form.txtInitiated},
        {"processedBy", form.txtProcessed},
        {"terminatedBy", form.txtTerminated},
        {"WT_Pre", form.txtWT_Pre},
        {"DryWT_Pre", form.txtDryWt_Pre},
        {"BP_Standing_Pre", form.txtBP_Standing_Pre},
        {"BP_Sitting_Pre", form.txtBP_Sitting_Pre},
        {"PR_Standing_Pre", form.txtPR_Standing_Pre},
        {"PR_Sitting_Pre", form.txtPR_Sitting_Pre},
        {"SPO2_Pre", form.txtSPO2_Pre},
        {"Complaints", form.txtComplaints},
        {"Pallor", form.txtPallor},
        {"Cyanosis", form.txtCyanosis},
        {"cardiac_pre", form.cmbCardiac_Pre},
        {"Respiratory_Pre", form.cmbRespiratory_Pre},
        {"Mental_Pre", form.cmbMental_Pre},
        {"GCS_Pre", form.txtGCS_Pre},
        {"GI_Pre", form.cmbGI_Pre},
        {"Fluid_Pre", form.cmbFluid_Pre},
        {"Access_Pre", form.cmbAccess_Pre},
        {"Access2_Pre", form.cmbAccess2_Pre},
        {"WT_Post", form.txtWT_Post},
        {"BP_Standing_Post", form.txtBP_Standing_Post},
        {"BP_Sitting_Post", form.txtBP_Sitting_Post},
        {"PR_Standing_Post", form.txtPR_Standing_Post},
        {"PR_Sitting_Post", form.txtPR_Sitting_Post},
        {"SPO2_Post", form.txtSPO2_Post},
        {"Cardiac_Post", form.cmbCardiac_Post},
        {"Respiratory_Post", form.cmbRespiratory_Post},
        {"Mental_Post", form.cmbMental_Post},
        {"GCS_Post", form.txtGCS_Post},
        {"Fluid_Post", form.cmbFluid_Post},
        {"Access_Post", form.cmbAccess_Post},
        {"UFG", form.txtUFG},
        {"DialysisNo", form.txtDialysisNo},
        {"Duration", form.txtDuration},
        {"Machine", form.txtMachineNo},
        TimeField("TimeOn", form.txtTimeOn),
        {"timeonmeridiam", form.cmbTimeOn},
        TimeField("TimeOff", form.txtTimeOff),
        {"timeoffmeridiam", form.cmbTimeOff},
        {"machinetest", {{"Passed", form.optMachineTest_0}, {"Failed", form.optMachineTest_1}}},
        {"Conductivity", form.txtConductivity},
        {"Temperature", form.txtTemp},
        {"ResidualTest", {{"Positive", form.optResTest_0}, {"Negative", form.optResTest_1}}},
        {"Bath", form.txtBath},
        {"Incorporation", form.txtIncorporation},
        {"Dialyzer", form.txtDialyzer},
        {"NumOfReUse", form.txtReUse},
        {"Heparin", form.cmbHeparin},
        {"NurseNote", form.txtNurseNotes},
        {"DoctorOrder", form.txtRemarks},
        {"HGB", form.txtHGB},
        {"HCT", form.txtHCT},
        {"PaymentMode", form.cmbPaymentMode},
        {"treatmentCount", form.txtTreatmentNum},
        {"treatmentremarks", form.txtOthers},
        {"treatmentmode", form.cmbTreatmentMode},
    };
    fields.Add(form.flxDialysis->SetUp(
        {{"TIME", "BP", "PR", "BFR", "AP", "VP", "TMP", "UFV"}, MonitorReadings, 10, "T1", form.AutoReturn}));
    return fields;
}

} // namespace treatment_sheets
