/*
 * Looks up people, admissions and visits by number and copies the row found into a record.
 * Admissions and visits share VisitOf for their common columns, and each makes a second call,
 * through ReadClearances, for what billing allows. That call is made only after the first has
 * found its row. The two differ in what a missing billing row means, so each passes its own
 * default.
 */
#include "hospital/clsPatientSearch.h"

namespace hospital {
namespace {

// Reads just the columns that admissions and visits share. The first seven values fill Visit by
// position, so their order must follow its fields; the attending doctors and clearances are left
// to the caller.
Visit VisitOf(const db::Row& row)
{
    Visit visit{row.Text("IdNum"),         row.Text("HospNum"),         row.DateTime("AdmDate"),
                row.DateTime("DcrDate"),   row.DateTime("BillingDate"), row.Text("DoctorFirstName"),
                row.Text("DoctorLastName")};
    visit.ChiefComplaint = row.Text("ChiefComplaint");
    visit.HowAdmitted = row.Text("HowAdmitted");
    return visit;
}

Doctor DoctorOf(const db::Row& row, const QString& code, const QString& name)
{
    return {row.Text(code), row.Text(name)};
}

// Without a billing row, IsOnFile is false and all nine departments take isOfVisit: a visit gets
// Okeylab and the rest true, an admission gets them false. With a row, the flags alone decide.
// Both lists fill Clearances by position, so a field added or moved there must be matched in each.
Clearances ReadClearances(db::Connection& db, const QString& idNum, bool isOfVisit)
{
    const auto row = db.Call("PATIENT_DATA..Client_GetClearances", {idNum.trimmed()}).First();
    if (!row)
        return {false,     isOfVisit, isOfVisit, isOfVisit, isOfVisit,
                isOfVisit, isOfVisit, isOfVisit, isOfVisit, isOfVisit};
    return {true,
            row->Flag("Okeylab"),
            row->Flag("Okeyxray"),
            row->Flag("Okeyultra"),
            row->Flag("OkeyPT"),
            row->Flag("OkeyCT"),
            row->Flag("OkeyRTS"),
            row->Flag("OkeyAU"),
            row->Flag("OkeyNU"),
            row->Flag("OkeyHS")};
}

} // namespace

std::optional<Person> clsPatientSearch::ValidatePatient(const QString& hospNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetPerson", {hospNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    Person person{.HospitalNumber = row->Text("HospNum"),
                  .LastName = row->Text("LastName"),
                  .FirstName = row->Text("FirstName"),
                  .MiddleName = row->Text("MiddleName"),
                  .Sex = row->Text("Sex"),
                  .BirthDate = row->DateTime("BirthDate").date(),
                  .Age = row->Text("Age"),
                  .CivilStatus = row->Text("CivilStatus"),
                  .CompleteAddress = row->Text("CompleteAddress"),
                  .AccountNumber = row->Text("AccountNum"),
                  .BloodType = row->Text("BloodType"),
                  .BirthPlace = row->Text("BirthPlace"),
                  .Nationality = row->Text("Nationality"),
                  .Religion = row->Text("Religion"),
                  .SpouseName = row->Text("SpouseName"),
                  .FatherName = row->Text("FatherName"),
                  .MotherName = row->Text("MotherName")};
    // The columns count from 1 and the slots from 0: slot 0 reads Allergy1 and slot 4, the last,
    // reads Allergy5.
    for (size_t slot = 0; slot < person.Allergies.size(); ++slot)
        person.Allergies[slot] = row->Text(QString("Allergy%1").arg(slot + 1));
    return person;
}

std::optional<Admission> clsPatientSearch::ValidateAdmission(const QString& idNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetAdmission", {idNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    // The shared Visit part comes first because it is the base; the next five values follow
    // Admission's fields in order, and the remaining ones are set by name below.
    Admission admission{VisitOf(*row),           row->Text("RoomID"),     row->Text("RoomClassID"),
                        row->Number("RoomRate"), row->Text("Procedures"), row->Text("FinalDiagnosis")};
    // The array has three places for the sake of visits; an admission fills two and leaves the
    // third blank.
    admission.AttendingDoctors = {DoctorOf(*row, "AttendingDr1", "AttendingName1"),
                                  DoctorOf(*row, "AttendingDr2", "AttendingName2"), Doctor()};
    admission.AdmittingDoctor = DoctorOf(*row, "AdmittingDr", "AdmittingName");
    admission.AdmittingDiagnosis = row->Text("AdmittingDiagnosis");
    admission.AdmittingImpression = row->Text("AdmittingImpression");
    admission.Accommodation = row->Text("Accommodation");
    admission.AccountNumber = row->Text("AccountNum");
    admission.Company = row->Text("Company");
    // False is the default here: an admission that billing has no row for is cleared for no
    // department.
    admission.Okey = ReadClearances(m_db, idNum, false);
    return admission;
}

// Both numbers go to the procedure, the visit's and the patient's, where an admission is found by
// its own number alone.
std::optional<OutPatientVisit> clsPatientSearch::OpenOutPatient(const QString& idNum, const QString& hospNum) const
{
    const auto row = m_db.Call("PATIENT_DATA..Client_GetVisit", {idNum.trimmed(), hospNum.trimmed()}).First();
    if (!row)
        return std::nullopt;
    OutPatientVisit visit{VisitOf(*row)};
    visit.AttendingDoctors = {DoctorOf(*row, "AttendingDr1", "AttendingName1"),
                              DoctorOf(*row, "AttendingDr2", "AttendingName2"),
                              DoctorOf(*row, "AttendingDr3", "AttendingName3")};
    visit.BloodPressure = row->Text("BloodPressure");
    visit.Temperature = row->Text("Temperature");
    visit.Weight = row->Text("Weight");
    // True is the default here, so a visit without a billing row is cleared for every department,
    // while IsOnFile still tells that none was found.
    visit.Okey = ReadClearances(m_db, idNum, true);
    return visit;
}

bool clsPatientSearch::IsKnownName(const QString& name) const
{
    // Any row at all counts as known; its contents are not read.
    return !m_db.Call("PATIENT_DATA..sp_Adm_ValidateLastName", {name.trimmed()}).IsEmpty();
}

} // namespace hospital
