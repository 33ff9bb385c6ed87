/*
 * Answers questions about admissions and accounts from the database, keeping no answer between
 * calls. Mostly the form of the admission number chooses between the in-patient and the
 * out-patient table; IsPersonalAccount goes by the type it is given. Many methods turn a missing
 * row into a plain answer, so a caller can't tell an unknown admission from a real "no"; those
 * that answer an optional keep the two apart.
 */
#include "core/Accounts.h"

#include "hospital/clsPatientSearch.h"

namespace core {
namespace {

QString TableOf(bool isInPatient)
{
    return isInPatient ? "PATIENT_DATA..tbPatient" : "PATIENT_DATA..tbOutPatient";
}

} // namespace

bool Accounts::IsPersonalAccount(const QString& idNum, PatientType type) const
{
    return IsPersonal(idNum, type == PatientType::In).value_or(false);
}

bool Accounts::HasCompanyAccount(const QString& idNum) const
{
    // The default is true because the answer is negated: with no row, !true gives false, so an
    // unknown admission has no company account.
    return !IsPersonal(idNum, IsInPatientNumber(idNum)).value_or(true);
}

bool Accounts::IsActiveHemoPatient(const QString& hospNum, const QString& idNum) const
{
    const db::Rows open =
        m_db.Query("SELECT HospNum FROM HEMODIALYSIS..tbHemoMaster WHERE HospNum = ? AND IdNum = ? AND DcrDate IS NULL",
                   {hospNum, idNum});
    return !open.IsEmpty();
}

bool Accounts::HasLeftTheUnit(const QString& idNum) const
{
    // HOLDLOCK keeps the read locks until the transaction ends, so no other connection can add or
    // reopen a registration in the meantime. Outside a transaction they end with the statement.
    const db::Rows registrations =
        m_db.Query("SELECT DcrDate FROM HEMODIALYSIS..tbHemoMaster WITH (HOLDLOCK) WHERE IdNum = ?", {idNum});
    for (const db::Row& registration : registrations) {
        if (registration.IsNull("DcrDate"))
            return false;
    }
    // With no registration at all the loop finds nothing open, yet the patient never was in the
    // unit, so the answer must be false. Two discharged registrations give true; one discharged
    // and one open give false.
    return !registrations.IsEmpty();
}

bool Accounts::IsBillClosed(const QString& idNum) const
{
    const db::Rows open = m_db.Query("SELECT IdNum, BillingDate FROM " + TableOf(IsInPatientNumber(idNum)) +
                                         " WITH (HOLDLOCK) WHERE IdNum = ? AND DcrDate IS NULL",
                                     {idNum});
    // A discharged admission is filtered out by the query, so it reads as a row of nulls and
    // counts as not closed, even if it has a billing date.
    return !open.FirstOrNulls().IsNull("BillingDate");
}

bool Accounts::HasBillingDate(const Patient& patient) const
{
    const hospital::clsPatientSearch patients(m_db);
    std::optional<hospital::Visit> visit;
    if (IsInPatientNumber(patient.IdNum))
        visit = patients.ValidateAdmission(patient.IdNum);
    else
        visit = patients.OpenOutPatient(patient.IdNum, patient.HospNum);
    return visit && visit->BillingDate.isValid();
}

std::optional<bool> Accounts::DepartmentClearance(const QString& column, const QString& idNum) const
{
    // The column is one of the fixed names of billing's table, never a typed text.
    const auto row =
        m_db.Query(QString("SELECT %1 FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?").arg(column), {idNum}).First();
    // Nothing here means no row for the admission; a row whose flag is off answers false instead.
    if (!row)
        return std::nullopt;
    return row->Flag(column);
}

QString Accounts::GetLastHemoAccountNum(const QString& hospNum, const QString& idNum) const
{
    const db::Rows latest = m_db.Query("SELECT TOP 1 AccountNum FROM HEMODIALYSIS..tbHemoMaster "
                                       "WHERE HospNum = ? AND IdNum = ? ORDER BY AdmDate DESC",
                                       {hospNum.trimmed(), idNum.trimmed()});
    return latest.FirstOrNulls().Text(0);
}

QString Accounts::GetLastHemoAccountRemarks(const QString& hospNum, const QString& idNum) const
{
    // A null account number is replaced by the hospital number and so becomes "Personal". For
    // hospital number 1001, an account of null, '' or 1001 gives "Personal", and C20 gives the
    // name of company C20. SQL Server ignores trailing blanks when it compares, so an account of
    // one blank is "Personal" here, unlike in IsPersonal.
    const db::Rows latest = m_db.Query(
        "SELECT TOP 1 CASE WHEN ISNULL(A.AccountNum, A.HospNum) = A.HospNum THEN 'Personal' "
        "WHEN ISNULL(A.AccountNum, A.HospNum) = '' THEN 'Personal' ELSE B.Company END AS Remarks "
        "FROM HEMODIALYSIS..tbHemoMaster A LEFT OUTER JOIN BUILD_FILE..tbCoCompany B ON A.AccountNum = B.AccountNum "
        "WHERE A.HospNum = ? AND A.IdNum = ? ORDER BY A.AdmDate DESC",
        {hospNum.trimmed(), idNum.trimmed()});
    return latest.FirstOrNulls().Text(0);
}

double Accounts::GetOldAccountsAmount(const QString& hospNum) const
{
    return m_db.Call("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts", {hospNum}).FirstOrNulls().Number("Amount");
}

QString Accounts::GetRoomClassID(const QString& idNum) const
{
    // The outer join keeps the admission's row even when its room is not found, so only an
    // admission that is not on file gets the out-patient class.
    const db::Rows rooms = m_db.Query("SELECT B.RoomClassID FROM PATIENT_DATA..tbPatient A "
                                      "LEFT OUTER JOIN BUILD_FILE..tbCoRoom B ON A.RoomID = B.RoomID WHERE A.IdNum = ?",
                                      {idNum});
    return rooms.IsEmpty() ? OutPatientRoomClass : rooms[0].Text(0);
}

// The texts are compared here, exactly: an account of one blank is not personal.
std::optional<bool> Accounts::IsPersonal(const QString& idNum, bool isInPatient) const
{
    const auto row =
        m_db.Query("SELECT AccountNum, HospNum FROM " + TableOf(isInPatient) + " WHERE IdNum = ?", {idNum}).First();
    if (!row)
        return std::nullopt;
    const QString account = row->Text("AccountNum");
    return account.isEmpty() || account == row->Text("HospNum");
}

} // namespace core
