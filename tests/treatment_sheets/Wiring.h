// The column in which each box of the sheets must be stored. A round trip alone would not show two boxes swapped.
#pragma once

namespace treatment_sheets {

// Pairs database columns with the controls that fill them, as Column=control separated by blanks
// or line breaks, in three lists: texts and flags of the first sheet, then texts of the second.
// Each list is a raw string, so everything between its parentheses is data, a comment included.
// The control numbers do not follow the order of the columns: here 39 and 38 come first, and 11
// and 12 stand before 8. Each of txtHemodialysis_0 to 21 and txtPreDialysis_0 to 39 occurs once,
// so a number changed in one pair leaves another pair wrong.
inline constexpr char HemoSheetTexts[] = R"(
    DialysisNumber=txtPreDialysis_39 MachineNumber=txtPreDialysis_38 HdStartTime=txtHemodialysis_0
    HdEndTime=txtHemodialysis_1 DryWeight=txtHemodialysis_2 WtPreHD=txtHemodialysis_3 WtPostHD=txtHemodialysis_4
    PostHDRemarks=txtHemodialysis_5 HdNursePatient1=txtHemodialysis_6 HdNursePatient2=txtHemodialysis_7
    HdNurseMachine1=txtHemodialysis_11 HdNurseMachine2=txtHemodialysis_12 UFV=txtHemodialysis_8
    BFR=txtHemodialysis_9 DFR=txtHemodialysis_10 Duration=txtHemodialysis_13 Bath=txtHemodialysis_14
    Heparin=txtHemodialysis_15 TxParameters=txtHemodialysis_16 DialyzerType=txtHemodialysis_17
    DialyzerUse=txtHemodialysis_18 BloodLineUse=txtHemodialysis_19 PhysiciansOrders=txtHemodialysis_20
    SignificantData=txtHemodialysis_21 Arrived=txtPreDialysis_0 ArrText=txtPreDialysis_1 GaitText=txtPreDialysis_2
    LOCText=txtPreDialysis_3 NVEText=txtPreDialysis_4 BreathingText=txtPreDialysis_5 LungsRalesText=txtPreDialysis_6
    LungsText=txtPreDialysis_7 HeartRhythText=txtPreDialysis_8 EdemaText=txtPreDialysis_9
    EmotionalText=txtPreDialysis_10 AccessCondText=txtPreDialysis_11 ComplaintsText=txtPreDialysis_12
    PreDialysisNurse=txtPreDialysis_13 SCCond=txtPreDialysis_14 SCTemp=txtPreDialysis_15 SCIntrlk=txtPreDialysis_16
    SCByPass=txtPreDialysis_17 SCBleak=txtPreDialysis_18 SCAirDTK=txtPreDialysis_19 DialysateNa=txtPreDialysis_20
    DialysateBIC=txtPreDialysis_21 DialysateK=txtPreDialysis_22 DialysateCa=txtPreDialysis_23
    DialysateDex=txtPreDialysis_24 DialysateT=txtPreDialysis_25 DialysateCond=txtPreDialysis_26
    Prime=txtPreDialysis_27 Resid=txtPreDialysis_28 ID1=txtPreDialysis_29 ID2=txtPreDialysis_30
    PDEvalAccessText=txtPreDialysis_31 PDEvalEPOText=txtPreDialysis_32 PDEvalPxCondText=txtPreDialysis_33
    PDEvalBreathText=txtPreDialysis_34 PDEvalDischarge=txtPreDialysis_35 PDEvalDcrText=txtPreDialysis_36
    PDEvalNurse=txtPreDialysis_37
)";

// Flags of the same sheet, one column for each box. Boxes of one group are the easiest to swap
// unseen: with chkGait_0 and chkGait_1 exchanged, both saving and loading would still agree with
// each other. CHKBreathing serves two groups, 0 to 2 for the Breathing columns and 3 to 5 for the
// PDEvalBreath ones. Qt compares object names by case, so CHKBreathing and chkcomplaints must stay
// spelled as they are in the form.
inline constexpr char HemoSheetFlags[] = R"(
    ArrAmbulatory=chkArrived_0 ArrWheelChair=chkArrived_1 ArrOther=chkArrived_2 GaitSteady=chkGait_0
    GaitAssisted=chkGait_1 GaitOther=chkGait_2 LOCAlert=chkLOC_0 LOCConfused=chkLOC_1 LOCDrowsy=chkLOC_2
    LOCStupor=chkLOC_3 LOCOthers=chkLOC_4 NVENone=chkNVE_0 NVEProminent=chkNVE_1 NVEOthers=chkNVE_2
    BreathingNormal=CHKBreathing_0 BreathingDyspneic=CHKBreathing_1 BreathingOthers=CHKBreathing_2
    LungsClear=chkLungs_0 LungsRales=chkLungs_1 LungsOthers=chkLungs_2 HeartRhythRegular=chkHeart_0
    HeartRhythIrregular=chkHeart_1 HeartRhythOthers=chkHeart_2 EdemaNone=chkEdema_0 EdemaFaceEyes=chkEdema_1
    EdemaAscites=chkEdema_2 EdemaUpperExt=chkEdema_3 EdemaLowerExt=chkEdema_4 EmotionalAppropriate=chkEmotional_0
    EmotionalIndifferent=chkEmotional_1 EmotionalOthers=chkEmotional_2 SleepGood=chkSleep_0 SleepFair=chkSleep_1
    SleepPoor=chkSleep_2 AppetiteGood=chkAppetite_0 AppetiteFair=chkAppetite_1 AppetitePoor=chkAppetite_2
    AccessCondGood=chkAccess_0 AccessCondOthers=chkAccess_1 ComplaintsNone=chkcomplaints_0
    ComplaintsOthers=chkcomplaints_1 TreatmentUneventful=chkTreatment_0 TreatmentEventful=chkTreatment_1
    PDEvalAccessCare=chkAccessCare PDEvalEPO=chkEPO PDEvalPxCondFair=chkPX_0 PDEvalPxCondOthers=chkPX_1
    PDEvalBreathNormal=CHKBreathing_3 PDEvalBreathDysp=CHKBreathing_4 PDEvalBreathOthers=CHKBreathing_5
    PDEvalDcrAmbulatory=chkDischarge_0 PDEvalDcrWheel=chkDischarge_1 PDEvalDcrOThers=chkDischarge_2
)";

// Texts of the other sheet, from edit boxes and combo boxes alike. The control's name does not
// always give the column: DoctorOrder comes from txtRemarks, while treatmentremarks comes from
// txtOthers. Many columns come in pairs that differ only in _Pre and _Post, and GI_Pre and
// Access2_Pre have no partner. TimeOn and TimeOff are not in this list; only timeonmeridiam and
// timeoffmeridiam are, with the combo boxes cmbTimeOn and cmbTimeOff.
inline constexpr char TreatmentSheetTexts[] = R"(
    Age=txtAge Sex=txtSex CivilStatus=txtCV RoomID=txtRoomid AdmDate=txtAdmDate hepa_antiHCV=txtAntiHCV
    hepa_HbSag=txtHbSAg hepa_AntiHBS=txtAntiHBS primedBy=txtPrimed initiatedBy=txtInitiated processedBy=txtProcessed
    terminatedBy=txtTerminated WT_Pre=txtWT_Pre DryWT_Pre=txtDryWt_Pre BP_Standing_Pre=txtBP_Standing_Pre
    BP_Sitting_Pre=txtBP_Sitting_Pre PR_Standing_Pre=txtPR_Standing_Pre PR_Sitting_Pre=txtPR_Sitting_Pre
    SPO2_Pre=txtSPO2_Pre Complaints=txtComplaints Pallor=txtPallor Cyanosis=txtCyanosis cardiac_pre=cmbCardiac_Pre
    Respiratory_Pre=cmbRespiratory_Pre Mental_Pre=cmbMental_Pre GCS_Pre=txtGCS_Pre GI_Pre=cmbGI_Pre
    Fluid_Pre=cmbFluid_Pre Access_Pre=cmbAccess_Pre Access2_Pre=cmbAccess2_Pre WT_Post=txtWT_Post
    BP_Standing_Post=txtBP_Standing_Post BP_Sitting_Post=txtBP_Sitting_Post PR_Standing_Post=txtPR_Standing_Post
    PR_Sitting_Post=txtPR_Sitting_Post SPO2_Post=txtSPO2_Post Cardiac_Post=cmbCardiac_Post
    Respiratory_Post=cmbRespiratory_Post Mental_Post=cmbMental_Post GCS_Post=txtGCS_Post Fluid_Post=cmbFluid_Post
    Access_Post=cmbAccess_Post UFG=txtUFG DialysisNo=txtDialysisNo Duration=txtDuration Machine=txtMachineNo
    timeonmeridiam=cmbTimeOn timeoffmeridiam=cmbTimeOff Conductivity=txtConductivity Temperature=txtTemp
    Bath=txtBath Incorporation=txtIncorporation Dialyzer=txtDialyzer NumOfReUse=txtReUse Heparin=cmbHeparin
    NurseNote=txtNurseNotes DoctorOrder=txtRemarks HGB=txtHGB HCT=txtHCT PaymentMode=cmbPaymentMode
    treatmentCount=txtTreatmentNum treatmentremarks=txtOthers treatmentmode=cmbTreatmentMode
)";

} // namespace treatment_sheets
