/*
 * Runs the patient list queries and turns one of their rows into a patient. PatientStore hands the
 * rows back unread, and PatientOfRow maps them by column heading, so a list procedure must keep
 * those headings. The remaining methods answer single questions about one patient or admission.
 */
#include "patients/PatientStore.h"

#include "base/Dates.h"

namespace patients {

// The type is passed in because it isn't read from the row. The dates stay as the list's text, and
// RefuseDischargeFromList takes an empty billing date as an account still open.
core::Patient PatientOfRow(const db::Row& row, core::PatientType type)
{
    return {.HospNum = row.Text("Hospital #"),
            .IdNum = row.Text("Admission #"),
            .Name = row.Text("Patient Name"),
            .Type = type,
            .AdmissionDate = row.Text("Admission Date"),
            .DischargeDate = row.Text("Discharged Date"),
            .BillingDate = row.Text("Billing Date")};
}

// Only a capital \"I\" alone counts: \"i\" or \"I \" gives an out-patient.
core::PatientType InOrOut(const QString& letter)
{
    return letter == "I" ? core::PatientType::In : core::PatientType::Out;
}

db::Rows PatientStore::LoadHemoPatientList(const Criteria& criteria) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadPatientList", {criteria.LastName, criteria.HospNum, criteria.IdNum});
}

db::Rows PatientStore::SearchCurrentPatients(core::PatientType type, const Criteria& criteria) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_GetPatient",
                     {core::LetterOf(type), criteria.LastName, criteria.HospNum, criteria.IdNum});
}

db::Rows PatientStore::LoadPreviousPatientList(core::PatientType type, const Criteria& criteria, QDate registered) const
{
    return m_db.Call(
        "HEMODIALYSIS..sp_ListPrevious_HemoPatient",
        {core::LetterOf(type), criteria.LastName, criteria.HospNum, criteria.IdNum, base::FormatDate(registered)});
}

QString PatientStore::StatusOf(const QString& hospNum) const
{
    const db::Rows master = m_db.Query("SELECT PWDID FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum});
    // Only whether there is a PWDID matters; the number itself is not returned.
    return master.FirstOrNulls().Text(0).isEmpty() ? "" : "PWD Patient";
}

bool PatientStore::IsHemoRegistered(const QString& idNum) const
{
    const db::Rows rows = m_db.Query("SELECT isHemoRegister FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = ?", {idNum});
    // The emptiness test must come first, since rows[0] needs a row. In an existing row only \"Y\"
    // counts as registered.
    return rows.IsEmpty() || rows[0].Text(0) == "Y";
}

bool PatientStore::HasHemoCharges(const core::Patient& patient) const
{
    const db::Rows total =
        m_db.Call("HEMODIALYSIS..List_All_KidneyCharges_TotalAmount", {patient.HospNum, patient.IdNum, ""});
    // The total decides, not the number of charges: 0 or less counts as none, and 0.50 is enough
    // to count.
    return total.FirstOrNulls().Number("Amount") > 0;
}

} // namespace patients
