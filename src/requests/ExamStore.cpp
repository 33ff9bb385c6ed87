/*
 * Turns the request tab's questions into queries and stored procedure calls on one borrowed
 * connection, which must outlive the store. Nothing is cached, so each call asks the database
 * again. ReadBilling combines several of the other reads into the plain answers that CheckOrder
 * judges, and an empty optional there means something different from a false flag.
 */
#include "requests/ExamStore.h"

#include "core/Accounts.h"

namespace requests {

// A view's name cannot be a bound parameter, so it becomes part of the statement's text; the
// constants in namespace view are written for this use.
db::Rows ExamStore::LoadView(const char* view) const
{
    return m_db.Query(QString("SELECT * FROM %1").arg(view));
}

// An admission is looked up by its IdNum alone, an out-patient visit by IdNum and HospNum
// together.
std::optional<hospital::Visit> ExamStore::ReadVisit(const core::ChartPatient& patient) const
{
    const hospital::clsPatientSearch patients(m_db);
    if (patient.IsInPatient()) {
        if (auto admission = patients.ValidateAdmission(patient.IdNum))
            return *admission;
        return std::nullopt;
    }
    return patients.OpenOutPatient(patient.IdNum, patient.HospNum);
}

BillingAnswers ExamStore::ReadBilling(const core::ChartPatient& patient, const QString& department,
                                      bool isFromList) const
{
    const core::Accounts accounts(m_db);
    BillingAnswers billing{.IsInPatient = patient.IsInPatient(),
                           .HasBillingDate = accounts.HasBillingDate(patient.AsPatient())};
    // CheckOrder refuses on this flag before it looks at anything else, so the remaining questions
    // are not asked.
    if (billing.HasBillingDate)
        return billing;
    billing.Visit = ReadVisit(patient);
    // No answer counts as not cleared here, while an out-patient, or an order from outside the
    // short lists, leaves the field empty and CheckOrder passes over it.
    if (isFromList && patient.IsInPatient())
        billing.ListClearance =
            accounts.DepartmentClearance(ListClearanceColumn(department), patient.IdNum).value_or(false);
    if (department.isEmpty())
        return billing;
    const QString idNum = patient.IdNum.trimmed();
    // "MR" and "MI" read the MRI flag and "WC" the other one. A department cleared by flag, such
    // as "CT", needs no further query because its flag comes with Visit.
    if (IsImagingDepartment(department))
        billing.ImagingClearance = ImagingClearance(department != "WC", idNum);
    else if (!IsClearedByFlag(department))
        billing.OtherCashBasis = OtherDepartmentCashBasis(idNum, department);
    return billing;
}

std::optional<double> ExamStore::GetExamAmount(const QString& department, const QString& roomClass,
                                               const QString& code) const
{
    const auto row =
        m_db.Call("STATION..Nurse_GetExamAmount", {department.trimmed(), roomClass.trimmed(), code.trimmed()}).First();
    // A null amount is reported as no price, so that it cannot be taken for a price of zero.
    if (!row || row->IsNull("Amount"))
        return std::nullopt;
    return row->Number("Amount");
}

std::optional<bool> ExamStore::ImagingClearance(bool isMri, const QString& idNum) const
{
    // Both columns come back under the one alias, so the same read below serves either. A null
    // flag becomes 0, which is a refusal with a notice; a missing row gives nothing, which
    // CheckOrder refuses silently.
    const auto row = m_db.Query(QString("SELECT ISNULL(%1, 0) AS OkeyMRI FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?")
                                    .arg(isMri ? "okeymri" : "okeymammo"),
                                {idNum})
                         .First();
    if (!row)
        return std::nullopt;
    return row->Flag("OkeyMRI");
}

std::optional<CashBasis> ExamStore::OtherDepartmentCashBasis(const QString& idNum, const QString& department) const
{
    const auto row =
        m_db.Call("STATION..sp_Nurse_Check_OtherDept_If_CashBasis", {idNum.trimmed(), department.trimmed()}).First();
    if (!row)
        return std::nullopt;
    // The department's text ends up inside the refusal's sentence, hence the trimming.
    return CashBasis{row->Flag("CashBasis"), row->Text("Department").trimmed()};
}

// The three values are passed as they are, without the trimming that the price and specimen calls
// do.
std::optional<RoomNow> ExamStore::CheckPatientRoom(const QString& idNum, const QString& hospNum,
                                                   const QString& room) const
{
    const auto row = m_db.Call("STATION..Nurse_CheckPatientRoom", {idNum, hospNum, room}).First();
    if (!row)
        return std::nullopt;
    return RoomNow{row->Text("RoomID"), row->Text("StationID")};
}

QString ExamStore::GetPatientType(const QString& idNum) const
{
    return m_db.Query("SELECT PatientType FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = ?", {idNum})
        .FirstOrNulls()
        .Text("PatientType");
}

db::Rows ExamStore::Specimens(const QString& examID) const
{
    return m_db.Call("STATION..sp_Nurse_GetLabExam_Specimen", {examID.trimmed()});
}

} // namespace requests
