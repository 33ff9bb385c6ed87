// What names a treatment, its short dialysis sheet, and one reading of its monitor.
#pragma once

#include "core/Patient.h"

namespace treatment_record {

struct Treatment
{
    QString HospNum;
    QString IdNum;
    QString RequestNum;
    core::PatientType Type = core::PatientType::Unknown;
};

// Why a new sheet is refused when another workstation has recorded the treatment since this one listed it.
inline constexpr char AlreadyRecorded[] =
    "A sheet has already been saved for this treatment. Open it through Result Inquiry.";

struct DialysisSheet
{
    QString DialysisNumber;
    QString MachineNumber;
    QString PreviousDryWt;
    QString PreHDWt;
    QString WeightGain;
    QString PostHDWt;
    QString PreHDBP;
    QString PostHDBP;
    QString VascularAccess;
    QString PhysicalFindings;
    QString OrderTargetUF;
    QString OrderOthers;
    QString Dialyzer;
    QString New;
    QString Reuse;
    QString Heparin;
    QString DialysisBath;
    QString Additives;
    QString Dialysate;
    QString FlowRate;

    bool operator==(const DialysisSheet&) const = default;
};

struct MonitorReading
{
    QString DialysisTime;
    QString DialysisBP;
    QString DialysisCR;
    QString PressureArterial;
    QString PressureVenous;
    QString BloodFlowRate;
    QString DialysisNP;
    QString DialysisTMP;
    QString AssessmentInterventions;
};

} // namespace treatment_record
