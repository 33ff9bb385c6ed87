/*
 * Turns a request to open the window into the plain values it starts from. Load stamps the
 * server's date and time, then picks its sources by mode: the person's master data, the record
 * behind a card, or a stored visit with its notes. The readers fill the same Entries and some
 * write the same field, so the later one wins and their order matters. A number left at AutoNumber
 * tells the save to draw a new one, and Old keeps the values that the audit trail compares with.
 */
#include "registration/RegistrationLoader.h"

#include "base/Dates.h"
#include "core/Settings.h"

namespace registration {
namespace {

// An admission that was revoked and registered again has several rows: the one that stands comes first.
constexpr char OfAdmission[] = " FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = ? "
                               "ORDER BY CASE WHEN OPDStatus = 'R' THEN 1 ELSE 0 END, DcrDate";

// Maps a stored status name to the list's spelling: WIDOW/ER becomes Widow, Married stays as it
// is, and a name outside the list becomes empty, since the save stores a position in that list.
QString ListedCivilStatus(const QString& stored)
{
    if (stored == "WIDOW/ER")
        return "Widow";
    return CivilStatuses.contains(stored) ? stored : QString();
}

QString DateOf(const db::Row& row, const db::Column& column)
{
    return base::FormatDate(row.DateTime(column).date());
}

void SetAdmission(Entries& entries, const QDateTime& moment)
{
    entries.AdmissionDate = moment.date();
    entries.AdmissionTime = base::FormatTime(moment.time());
}

void ReadContacts(Entries& entries, const db::Row& row)
{
    entries.Occupation = row.Text("Occupation");
    entries.Email = row.Text("Email");
    entries.Mobile = row.Text("CellNum");
    entries.Telephone = row.Text("TelNum");
}

void ReadPerson(Entries& entries, const db::Row& row)
{
    entries.Name = {row.Text("LastName").trimmed(), row.Text("FirstName").trimmed(), row.Text("MiddleName").trimmed()};
    // Another stored value leaves Sex as it was, so the box stays empty instead of showing a
    // letter the window doesn't know.
    if (const QString sex = row.Text("Sex"); sex == "M" || sex == "F")
        entries.Sex = sex;
    const QString civilStatus = row.Text("CivilStatus");
    // A missing status is taken as Single, while a stored one that the list lacks is left empty.
    entries.CivilStatus = civilStatus.isEmpty() ? "Single" : ListedCivilStatus(civilStatus);
    entries.BirthDate = DateOf(row, "BirthDate");
    entries.Age = row.Text("Age");
    entries.BirthPlace = row.Text("BirthPlace");
    entries.HouseStreet = row.Text("HouseStreet");
    entries.Barangay = row.Text("Barangay");
    entries.Town = {row.Text("ZipCode"), row.Text("Address")};
    entries.Nationality = {row.Text("NationalityID"), row.Text("Nationality")};
    entries.Religion = {row.Text("ReligionID"), row.Text("Religion")};
    entries.Account.Description = row.Text("Account");
    // Only the exact description PERSONAL gives the personal plan; an empty description counts as
    // Company too.
    entries.HospitalPlan = entries.Account.Description == "PERSONAL" ? Plan::Personal : Plan::Company;
    ReadContacts(entries, row);
}

} // namespace

Registration RegistrationLoader::Load(const Request& request) const
{
    const core::Patient& patient = request.Patient;
    Registration registration;
    Entries& entries = registration.Shown;
    // Done before the modes, because a picked person's age is reckoned at this date, and because a
    // card or an edit then replaces part or all of the moment.
    SetAdmission(entries, core::GetServerDate(m_db));
    // A new person keeps AutoNumber here, which is what makes IsNewPerson true.
    if (request.How != Mode::NewPerson)
        registration.Number.HospNum = patient.HospNum;

    switch (request.How) {
    case Mode::PickedPerson:
        LoadPickedPerson(registration);
        // The stored details are in place by now; the name and sex come from the request, and the
        // personal plan is set as for a new person.
        [[fallthrough]];
    case Mode::NewPerson:
        entries.Name = request.Name;
        entries.Sex = request.Sex;
        entries.HospitalPlan = Plan::Personal;
        // For a new person this ID is AutoNumber as well, and RegistrationRows::Account swaps it
        // for the hospital number once that is drawn.
        entries.Account = {registration.Number.HospNum, "PERSONAL"};
        break;
    case Mode::Card:
        LoadRegistrationInfoByCard(registration);
        break;
    case Mode::AfterVisit:
        // IdNum stays at AutoNumber, so the save makes a new visit although the values come from
        // an earlier one.
        LoadRegistrationInfo(registration, patient);
        registration.Old = entries;
        break;
    case Mode::Edit:
        // Set before LoadRegistrationInfo, which takes over the stored admission moment only for
        // an edit.
        registration.IsEdit = true;
        registration.Number.HemoNum = GetHemoNumberByIdNum(patient.IdNum);
        [[fallthrough]];
    case Mode::CurrentVisit:
        registration.Number.IdNum = patient.IdNum;
        registration.Type = patient.Type;
        LoadRegistrationInfo(registration, patient);
        // Runs after LoadRegistrationInfo, so that the chief complaint in the registration's own
        // row, if there is one, replaces the visit's.
        LoadClinicalNotes(entries, patient.IdNum);
        registration.Old = entries;
        break;
    }
    return registration;
}

db::Rows RegistrationLoader::LoadMedicareType(const QString& search) const
{
    // The search is a prefix: AB becomes AB%, and an empty text lists the active types, including
    // those without a description, which ISNULL turns into an empty one.
    return m_db.Query("SELECT ISNULL(PHICCode, '') AS CODE, ISNULL(PHICDescription, '') AS DESCRIPTION, "
                      "ISNULL(Member, '') AS Member FROM MEDICARE..tbAdmPHICtable "
                      "WHERE Status = '1' AND ISNULL(PHICDescription, '') LIKE ? ORDER BY Sequence, CODE",
                      {search + '%'});
}

void RegistrationLoader::LoadPickedPerson(Registration& registration) const
{
    const QString& hospNum = registration.Number.HospNum;
    const db::Row row = m_db.Call("HEMODIALYSIS..sp_Adm_LoadPatient", {hospNum}).FirstOrNulls();
    const auto text = [&row](const char* column) { return row.Text(column).trimmed(); };

    Entries& entries = registration.Shown;
    entries.BirthDate = DateOf(row, "BirthDate");
    // The age is worked out for the admission date instead of being read from the row, where it
    // could be out of date.
    entries.Age = QString::number(base::ComputeAge(entries.BirthDate, entries.AdmissionDate));
    entries.BirthPlace = text("BirthPlace");
    entries.Town = {text("ZipCode"), text("Town")};
    // CivilStatus only tells whether a status is stored at all; its wording comes from
    // CivilStatusName.
    if (!text("CivilStatus").isEmpty())
        entries.CivilStatus = ListedCivilStatus(text("CivilStatusName"));
    entries.Barangay = text("Barangay");
    entries.HouseStreet = text("HouseStreet");
    entries.Nationality = {text("NationalityID"), text("NationalityName")};
    entries.Religion = {text("ReligionID"), text("ReligionName")};
    LoadContacts(entries, hospNum);
    entries.PwdID = text("pwdid");
}

void RegistrationLoader::LoadRegistrationInfoByCard(Registration& registration) const
{
    const QString& hospNum = registration.Number.HospNum;
    Entries& entries = registration.Shown;
    // Cleared before the look-up, so a card opens without an admission time even when no record is
    // found.
    entries.AdmissionTime.clear();
    if (const auto row = m_db.Call("HEMODIALYSIS..spHemo_GetPatientInfo_byCard", {hospNum}).First()) {
        ReadPerson(entries, *row);
        entries.Account.ID = hospNum;
        registration.Old.Nationality = entries.Nationality;
        // Comes after ReadPerson, because it replaces the contacts taken from the procedure's row
        // with those of the patient master.
        LoadContacts(entries, hospNum);
    }
}

void RegistrationLoader::LoadRegistrationInfo(Registration& registration, const core::Patient& patient) const
{
    const auto row =
        m_db.Call("HEMODIALYSIS..spHemo_GetPatientInfo", {core::LetterOf(patient.Type), patient.HospNum, patient.IdNum})
            .First();
    // Without a row the entries keep what Load gave them, and AllowsPwd keeps its default of true.
    if (!row)
        return;

    Entries& entries = registration.Shown;
    ReadPerson(entries, *row);
    entries.Account.ID = row->Text("AccountNum");
    // A stored moment that is missing or invalid leaves the server's date and time standing.
    if (const QDateTime admitted = row->DateTime("HemoAdmDate"); registration.IsEdit && admitted.isValid())
        SetAdmission(entries, admitted);
    // H is the status that RegistrationRows::InsertVisit gives a visit.
    registration.AllowsPwd = row->Text("OPDStatus") == "H";
    entries.PwdID = row->Text("pwdid");
    // The row names the doctor and complaint columns differently for inpatients and outpatients,
    // so both are chosen by the patient's type.
    entries.Doctor = {row->Text(patient.IsInPatient() ? "attendingdr1" : "DoctorID1"), row->Text("DoctorName")};
    entries.ChiefComplaint = row->Text(patient.IsInPatient() ? "ChiefComplaint" : "ChiefComplaints");
    entries.PhicID = row->Text("MedicareID");
    entries.MedicareType = {row->Text("MedType"), row->Text("MedTypeDesc")};

    LoadRegistrationDetails(entries, patient);
}

// An edit writes the claimant switch and the PWD card's expiration back as they are shown, so the stored ones must be
// shown, or the save would clear them.
void RegistrationLoader::LoadRegistrationDetails(Entries& entries, const core::Patient& patient) const
{
    const auto row = m_db.Call("HEMODIALYSIS..Client_GetRegistrationDetails", {patient.HospNum, patient.IdNum}).First();
    if (!row)
        return;
    entries.IsClaimant = row->Text("Claimant") == "Y";
    entries.PwdExpiration = DateOf(*row, "PWDIDExpiration");
}

void RegistrationLoader::LoadClinicalNotes(Entries& entries, const QString& idNum) const
{
    const auto row =
        m_db.Query(QString("SELECT History, PE, Diagnosis, Medication, ChiefComplaints") + OfAdmission, {idNum})
            .First();
    if (!row)
        return;
    entries.History = row->Text("History");
    entries.PhysicalExamination = row->Text("PE");
    entries.Diagnosis = row->Text("Diagnosis");
    entries.Medication = row->Text("Medication");
    entries.ChiefComplaint = row->Text("ChiefComplaints");
}

// The save writes all of these back, so they must be shown although the loading procedures leave some out.
void RegistrationLoader::LoadContacts(Entries& entries, const QString& hospNum) const
{
    const db::Row row =
        m_db.Query("SELECT Occupation, Email, CellNum, TelNum, PWDID FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
                   {hospNum})
            .FirstOrNulls();
    ReadContacts(entries, row);
    entries.PwdID = row.Text("PWDID");
}

QString RegistrationLoader::GetHemoNumberByIdNum(const QString& idNum) const
{
    // Shares its ordering with LoadClinicalNotes, so that the number and the notes are picked by
    // the same rule. Without a row the answer is AutoNumber, and the save then treats the
    // registration as new.
    const auto row = m_db.Query(QString("SELECT HemoNum") + OfAdmission, {idNum}).First();
    return row ? row->Text(0) : AutoNumber;
}

} // namespace registration
