#include "hospital/clsPatientSearch.h"

namespace hospital {
namespace {

Visit VisitOf(const db::Row& row)
{
    return {row.Text("IdNum"),         row.Text("HospNum"),         row.DateTime("AdmDate"),
            row.DateTime("DcrDate"),   row.DateTime("BillingDate"), row.Text("DoctorFirstName"),
            row.Text("DoctorLastName")};
}

} // namespace

std::optional<Person> clsPatientSearch::ValidatePatient(const QString& hospNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetPerson", {hospNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    return Person{.HospitalNumber = row->Text("HospNum"),
                  .LastName = row->Text("LastName"),
                  .FirstName = row->Text("FirstName"),
                  .MiddleName = row->Text("MiddleName"),
                  .Sex = row->Text("Sex"),
                  .BirthDate = row->DateTime("BirthDate").date(),
                  .Age = row->Text("Age"),
                  .CivilStatus = row->Text("CivilStatus"),
                  .CompleteAddress = row->Text("CompleteAddress"),
                  .AccountNumber = row->Text("AccountNum")};
}

std::optional<Admission> clsPatientSearch::ValidateAdmission(const QString& idNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetAdmission", {idNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    return Admission{VisitOf(*row),           row->Text("RoomID"),     row->Text("RoomClassID"),
                     row->Number("RoomRate"), row->Text("Procedures"), row->Text("FinalDiagnosis"),
                     row->Text("AccountNum")};
}

std::optional<Visit> clsPatientSearch::OpenOutPatient(const QString& idNum, const QString& hospNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetVisit", {idNum.trimmed(), hospNum.trimmed()}).First();
    return row ? std::optional(VisitOf(*row)) : std::nullopt;
}

bool clsPatientSearch::IsKnownName(const QString& name) const
{
    return !m_db.Call("PATIENT_DATA..sp_Adm_ValidateLastName", {name.trimmed()}).IsEmpty();
}

} // namespace hospital
