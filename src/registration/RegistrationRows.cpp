/*
 * Holds the SQL for one registration, spread over the patient master, the hospital's visit tables
 * and the hemodialysis tables. The methods run their statements on the connection they were given
 * and open no transaction, so the caller decides the order and the commit. They share the drawn
 * numbers and the entries, and the patient type picks the visit table where a statement serves
 * both inpatients and outpatients. Values are bound by position, so a list must follow the order
 * of its statement's question marks.
 */
#include "registration/RegistrationRows.h"

#include "base/Dates.h"

namespace registration {

RegistrationRows::RegistrationRows(db::Connection& db, Numbers numbers, core::PatientType type, const Entries& entries,
                                   QString userId)
    : m_db(db), m_number(std::move(numbers)), m_type(type), m_entries(entries), m_userId(std::move(userId))
{}

// The hospital number stands last in the column list so that PersonValues can serve this insert
// and also the update, where it fills the WHERE.
void RegistrationRows::InsertPerson()
{
    m_db.Execute("INSERT INTO PATIENT_DATA..tbMaster (LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, "
                 "BirthDate, Age, CivilStatus, CellNum, TelNum, Email, Sex, Occupation, PWDID, HospNum) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 PersonValues());
    InsertPersonDetails();
}

void RegistrationRows::InsertPersonDetails()
{
    m_db.Execute("INSERT INTO PATIENT_DATA..tbMaster2 (BirthPlace, NationalityID, ReligionID, HospNum) "
                 "VALUES (?, ?, ?, ?)",
                 PersonDetailValues());
}

void RegistrationRows::UpdatePerson()
{
    m_db.Execute("UPDATE PATIENT_DATA..tbMaster SET LastName = ?, FirstName = ?, MiddleName = ?, HouseStreet = ?, "
                 "Barangay = ?, ZipCode = ?, BirthDate = ?, Age = ?, CivilStatus = ?, CellNum = ?, TelNum = ?, "
                 "Email = ?, Sex = ?, Occupation = ?, PWDID = ? WHERE HospNum = ?",
                 PersonValues());
    // A person on file may have no row in tbMaster2. An update that changes no row is therefore
    // followed by the insert, which takes the same values in the same order.
    const int changed = m_db.Execute(
        "UPDATE PATIENT_DATA..tbMaster2 SET BirthPlace = ?, NationalityID = ?, ReligionID = ? WHERE HospNum = ?",
        PersonDetailValues());
    if (changed == 0)
        InsertPersonDetails();
}

// The visit is the hospital's row, and the hospital's look-up of the day's open visits goes by its admission: it is
// admitted at the server's clock, whatever the registration says. The registration keeps the date and time typed.
void RegistrationRows::InsertVisit()
{
    m_db.Execute(
        "INSERT INTO PATIENT_DATA..tbOutPatient (HospNum, IdNum, AdmDate, AccountNum, UserID, isHemodialysis, "
        "DoctorID1, OPDStatus, HemoNum) VALUES (?, ?, GETDATE(), ?, ?, 1, ?, 'H', ?)",
        {m_number.HospNum, m_number.IdNum, Account(), m_userId, m_entries.Doctor.ID, m_number.HemoNum.trimmed()});
}

// The diagnosis is stored as the visit's Findings, as UpdateVisitHistory does.
void RegistrationRows::InsertVisitHistory()
{
    m_db.Execute("INSERT INTO PATIENT_DATA..tbOutPatientHistory (IdNum, ChiefComplaints, Findings) VALUES (?, ?, ?)",
                 {m_number.IdNum, m_entries.ChiefComplaint, m_entries.Diagnosis});
}

// Only the outpatient row takes the hemodialysis number; for an inpatient just the account and the
// user change.
void RegistrationRows::UpdateVisitAccount()
{
    if (IsInPatient())
        m_db.Execute("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ?, UserID = ? WHERE IdNum = ?",
                     {Account(), m_userId, m_number.IdNum});
    else
        m_db.Execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = ?, HemoNum = ?, UserID = ? WHERE IdNum = ?",
                     {Account(), m_number.HemoNum.trimmed(), m_userId, m_number.IdNum});
}

// An inpatient's visit gets nothing but the mark, while an outpatient's also has its account and
// doctor rewritten.
void RegistrationRows::FlagVisit()
{
    if (IsInPatient())
        m_db.Execute("UPDATE PATIENT_DATA..tbPatient SET isHemodialysis = 1 WHERE IdNum = ?", {m_number.IdNum});
    else
        m_db.Execute("UPDATE PATIENT_DATA..tbOutPatient SET isHemodialysis = 1, AccountNum = ?, DoctorID1 = ? "
                     "WHERE IdNum = ?",
                     {Account(), m_entries.Doctor.ID, m_number.IdNum});
}

void RegistrationRows::UpdateVisitHistory(bool withFindings)
{
    // Ends with the visit number, so it fits the two statements that set only the complaint. Put
    // behind the diagnosis, it fills the longer one in order: Findings, ChiefComplaints, IdNum.
    const db::Arguments complaint{m_entries.ChiefComplaint, m_number.IdNum};
    // Tested first, so an inpatient has no findings written whatever withFindings says.
    if (IsInPatient())
        m_db.Execute("UPDATE PATIENT_DATA..tbPatientHistory SET ChiefComplaint = ? WHERE IdNum = ?", complaint);
    else if (withFindings)
        m_db.Execute("UPDATE PATIENT_DATA..tbOutPatientHistory SET Findings = ?, ChiefComplaints = ? WHERE IdNum = ?",
                     db::Arguments{m_entries.Diagnosis} + complaint);
    else
        m_db.Execute("UPDATE PATIENT_DATA..tbOutPatientHistory SET ChiefComplaints = ? WHERE IdNum = ?", complaint);
}

void RegistrationRows::UpdateVisitDoctor()
{
    m_db.Execute("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = ? WHERE IdNum = ?",
                 {m_entries.Doctor.ID, m_number.IdNum});
}

// Keeps the standing row as it is before the save changes it, so it has to run ahead of
// UpdateRegistrationDoctor and SaveHemoMaster. A revoked row is left out, and if no other exists
// nothing is copied.
void RegistrationRows::CopyToHistory()
{
    m_db.Execute(
        "INSERT INTO HEMODIALYSIS..tbHemoMasterHistory (HospNum, IdNum, AdmDate, AccountNum, UserID, TransDate) "
        "SELECT HospNum, IdNum, AdmDate, AccountNum, UserID, GETDATE() FROM HEMODIALYSIS..tbHemoMaster "
        "WHERE IdNum = ? AND OPDStatus <> 'R'",
        {m_number.IdNum});
}

// The procedure takes its values by position. The personal plan is sent as C, and both Company and
// None as H.
void RegistrationRows::SaveHemoMaster(const QString& registeredFlag)
{
    m_db.Call("HEMODIALYSIS..spHemo_SaveHemoMaster",
              {m_number.HospNum, m_number.IdNum, m_number.HemoNum, m_entries.HospitalPlan == Plan::Personal ? "C" : "H",
               Account(), core::LetterOf(m_type), m_userId, registeredFlag, m_entries.Doctor.ID, "", m_entries.PwdID,
               m_entries.PwdExpiration, m_entries.IsClaimant ? "Y" : "N", m_entries.PhicID, m_entries.MedicareType.ID,
               m_entries.MedicareType.Description, Admitted()});
}

void RegistrationRows::UpdateRegistrationDoctor()
{
    m_db.Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET DoctorID = ? WHERE IdNum = ?",
                 {m_entries.Doctor.ID, m_number.IdNum});
}

// Finds the registration by its visit number, so it changes nothing unless SaveHemoMaster has
// already made the row.
void RegistrationRows::UpdateClinicalNotes()
{
    m_db.Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET History = ?, PE = ?, Diagnosis = ?, Medication = ?, "
                 "ChiefComplaints = ? WHERE IdNum = ?",
                 {m_entries.History.trimmed(), m_entries.PhysicalExamination.trimmed(), m_entries.Diagnosis.trimmed(),
                  m_entries.Medication.trimmed(), m_entries.ChiefComplaint.trimmed(), m_number.IdNum});
}

// A time that can't be parsed becomes midnight: 5 March with an empty time is saved as 5 March,
// 00:00.
QDateTime RegistrationRows::Admitted() const
{
    return {m_entries.AdmissionDate, base::ParseTime(m_entries.AdmissionTime).value_or(QTime(0, 0))};
}

// A personal account's number is the hospital number, which a new person has only now.
QString RegistrationRows::Account() const
{
    return m_entries.Account.ID == AutoNumber ? m_number.HospNum : m_entries.Account.ID;
}

db::Arguments RegistrationRows::PersonValues() const
{
    const Entries& e = m_entries;
    const QDate born = base::ParseDate(e.BirthDate).value_or(QDate());
    // Positions count from 0, so Child is 0 and Married is 2. An empty status isn't in the list
    // and gives -1.
    const QString civilStatus = QString::number(CivilStatuses.indexOf(e.CivilStatus));
    // This order is that of the question marks in both InsertPerson and UpdatePerson; a column
    // added to one has to be added in the same place in all three.
    return {e.Name.Last, e.Name.First, e.Name.Middle, e.HouseStreet,   e.Barangay,  e.Town.ID,
            born,        e.Age,        civilStatus,   e.Mobile,        e.Telephone, e.Email,
            e.Sex,       e.Occupation, e.PwdID,       m_number.HospNum};
}

db::Arguments RegistrationRows::PersonDetailValues() const
{
    return {m_entries.BirthPlace, m_entries.Nationality.ID, m_entries.Religion.ID, m_number.HospNum};
}

} // namespace registration
