/*
 * Looks up patients for late charges and answers whether an account is open to them. The search
 * takes the patient type as a letter, the gate picks its table from the form of the admission
 * number, and the loading picks its procedure from the type chosen, then adds room and room class.
 */
#include "receivables/ReceivableStore.h"

#include "charging/HeadingStore.h"
#include "charging/RateStore.h"
#include "core/AccountNotices.h"

namespace receivables {
namespace {

// "LAST,FIRST MIDDLE", with no blank after the comma, and nothing for a part that is not on file.
QString NameOf(const db::Row& person)
{
    // Without a first name the result is "LAST MIDDLE", with no comma.
    QString name = person.Text("LastName");
    if (!person.IsNull("FirstName"))
        name += "," + person.Text("FirstName");
    if (!person.IsNull("MiddleName"))
        name += " " + person.Text("MiddleName");
    return name;
}

} // namespace

db::Rows ReceivableStore::SearchPatients(core::PatientType type, const QString& text) const
{
    return m_db.Call("HEMODIALYSIS..spKidney_SearchPatient", {core::LetterOf(type).trimmed(), text});
}

std::optional<base::Notice> ReceivableStore::CheckOk_LateCharges(const QString& idNum) const
{
    QString table;
    if (core::IsInPatientNumber(idNum))
        table = "PATIENT_DATA..tbPatient";
    else if (core::IsVisitNumber(idNum))
        table = "PATIENT_DATA..tbOutPatient";
    else
        return std::nullopt;

    // The table name is one of the two constants above; the number itself is bound as a parameter.
    const auto account = m_db.Query("SELECT Latecharges FROM " + table + " WHERE IdNum = ?", {idNum}).First();
    if (!account)
        throw db::Error(QString("Admission %1 is not on file. No patient was loaded.").arg(idNum));
    if (account->Flag("Latecharges", true))
        return std::nullopt;
    return core::ClosedAccountForLateCharges();
}

std::optional<core::Patient> ReceivableStore::LoadReceivablePatient(core::PatientType type, const QString& idNum) const
{
    const char* procedure =
        type == core::PatientType::In ? "RADIOLOGY..spGlobal_ConfinedPatients" : "RADIOLOGY..spGlobal_RegisteredOPD";
    const auto person = m_db.Call(procedure, {"0", "1", idNum}).First();
    if (!person)
        return std::nullopt;

    core::Patient patient{.HospNum = person->Text("HospNum"), .IdNum = person->Text("IdNum"), .Name = NameOf(*person)};
    // Taken from the number on file, not from the type chosen, and set before the patient is
    // handed to the room look-up.
    patient.Type = core::IsInPatientNumber(patient.IdNum) ? core::PatientType::In : core::PatientType::Out;
    patient.RoomID = charging::HeadingStore(m_db).LoadPatientRoom(patient);
    patient.RoomClassID = charging::RateStore(m_db).GetRoomClass(patient.IdNum);
    return patient;
}

} // namespace receivables
