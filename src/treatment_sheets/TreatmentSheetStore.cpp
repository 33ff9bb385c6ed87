#include "treatment_sheets/TreatmentSheetStore.h"

#include "base/Text.h"
#include "db/Transaction.h"
#include "treatment_record/DialysisSheet.h"

namespace treatment_sheets {
namespace {

constexpr char PatientName[] = "PatientName"; // shown, but never sent

// In the order of the procedure's arguments.
db::Record EmptySheet()
{
    const QStringList beforeReadings =
        QString("RequestNum HospNum IdNum PatientType Age Sex CivilStatus RoomID AdmDate EmployeeCode hepa_antiHCV "
                "hepa_HbSag hepa_AntiHBS primedBy initiatedBy processedBy terminatedBy WT_Pre DryWT_Pre "
                "BP_Standing_Pre BP_Sitting_Pre PR_Standing_Pre PR_Sitting_Pre SPO2_Pre Complaints Pallor Cyanosis "
                "cardiac_pre Respiratory_Pre Mental_Pre GCS_Pre GI_Pre Fluid_Pre Access_Pre Access2_Pre WT_Post "
                "BP_Standing_Post BP_Sitting_Post PR_Standing_Post PR_Sitting_Post SPO2_Post Cardiac_Post "
                "Respiratory_Post Mental_Post GCS_Post Fluid_Post Access_Post UFG DialysisNo Duration Machine TimeOn "
                "timeonmeridiam TimeOff timeoffmeridiam machinetest Conductivity Temperature ResidualTest Bath "
                "Incorporation Dialyzer NumOfReUse Heparin NurseNote DoctorOrder ")
            .split(' ', Qt::SkipEmptyParts);
    const QStringList afterReadings =
        QString("HGB HCT PaymentMode treatmentCount treatmentremarks treatmentmode RefNum ItemID ")
            .split(' ', Qt::SkipEmptyParts);
    return db::Record(beforeReadings + db::NumberedByRow(MonitorReadings.Columns, MonitorReadings.Rows) +
                      afterReadings + QStringList(PatientName));
}

} // namespace

std::optional<db::Record> TreatmentSheetStore::Start(const LogbookEntry& entry) const
{
    const auto admission = m_db.Call("HEMODIALYSIS..spGetHemoAdmDetails", {entry.IdNum}).First();
    if (!admission)
        return std::nullopt;
    db::Record sheet = EmptySheet();
    for (const char* field : {"HospNum", "IdNum", PatientName, "Age", "Sex", "CivilStatus", "RoomID", "AdmDate"})
        sheet[field] = admission->Text(field);
    sheet["RefNum"] = entry.RefNum;
    sheet["ItemID"] = entry.ItemID;
    sheet.Trim();
    return sheet;
}

std::optional<db::Record> TreatmentSheetStore::Retrieve(const QString& requestNum) const
{
    const auto stored = m_db.Call("HEMODIALYSIS..spretrieveresults", {requestNum}).First();
    if (!stored)
        return std::nullopt;
    db::Record sheet = EmptySheet();
    sheet.Read(*stored, {"EmployeeCode", "RefNum", "ItemID"});
    sheet.Trim();
    return sheet;
}

void TreatmentSheetStore::Save(db::Record sheet, const QString& employeeCode)
{
    sheet["EmployeeCode"] = employeeCode;
    for (const char* note : {"NurseNote", "DoctorOrder"})
        sheet[note] = base::QuotesToGraves(sheet[note]);

    const bool isNew = sheet["RequestNum"].isEmpty();
    const QString logbook = "HEMODIALYSIS..tbHemodialysisLogbook";
    const QString ofTreatment = " WHERE IdNum = ? AND ItemID = ? AND RefNum = ?";
    const db::Arguments treatment{sheet["IdNum"], sheet["ItemID"], sheet["RefNum"]};

    db::Transaction transaction(m_db);
    if (isNew &&
        !m_db.Query("SELECT IdNum FROM " + logbook + ofTreatment + " AND ExamStatus = 'W'", treatment).IsEmpty())
        throw base::Error(treatment_record::AlreadyRecorded);
    m_db.Call("HEMODIALYSIS..spSaveHemoTreatmentSheet", sheet.Values({PatientName}));
    if (isNew)
        m_db.Execute("UPDATE " + logbook + " SET ExamStatus = 'W'" + ofTreatment, treatment);
    transaction.Commit();
}

} // namespace treatment_sheets
