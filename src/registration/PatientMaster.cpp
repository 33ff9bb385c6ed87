/*
 * Reads the patient master and the visit tables, and records one log entry, through stored
 * procedures and direct queries. The yes-or-no questions about death and open visits share Exists,
 * which adds the hospital number to a table and condition. FindCurrentVisit turns the visit rows
 * into a Request that tells whether to continue a visit or to start one after the latest. The
 * class keeps no state but the connection, which must outlive it.
 */
#include "registration/PatientMaster.h"

#include "base/Text.h"
#include "core/Accounts.h"
#include "core/Settings.h"

namespace registration {
namespace {

constexpr char SearchProcedure[] = "PATIENT_DATA..sp_Adm_MasterPatientSearch";

} // namespace

// The arguments go by position, so their order must match the procedure. The fifth, left empty
// here, is the hospital number that LoadMasterFile fills.
db::Rows PatientMaster::Search(const PersonName& name, const QString& sex, const QString& birthDate) const
{
    return m_db.Call(SearchProcedure,
                     {name.Last.trimmed(), name.First.trimmed(), name.Middle.trimmed(), sex, "", birthDate, "0", "0"});
}

db::Rows PatientMaster::LoadMasterFile(const QString& hospNum) const
{
    return m_db.Call(SearchProcedure, {"", "", "", "", hospNum.trimmed(), "", "", ""});
}

db::Rows PatientMaster::LoadCosultation(const QString& hospNum) const
{
    return m_db.Call("PATIENT_DATA..sp_AOPD_LoadConsultation", {hospNum.trimmed()});
}

NameAndAddress PatientMaster::GetNameAndAddress(const QString& hospNum) const
{
    // Each question mark takes its own value, hence the number given twice.
    const db::Row row = m_db.Query("SELECT PATIENT_DATA.dbo.fn_GetPatientName(?) AS PxName, "
                                   "PATIENT_DATA.dbo.fn_GetCompleteAddress(?) AS PxAddress",
                                   {hospNum, hospNum})
                            .FirstOrNulls();
    return {row.Text("PxName"), row.Text("PxAddress")};
}

bool PatientMaster::IsPatientDeceased(const QString& hospNum) const
{
    return Exists("PATIENT_DATA..tbPatient WHERE ResultID = '4'", hospNum);
}

bool PatientMaster::HasOpenVisit(const QString& hospNum) const
{
    // A discharge date counts as missing when it is NULL or 1 January 1900, the value SQL Server
    // gives an empty text converted to datetime.
    const QString isOpen = " AND ISNULL(DcrDate, CAST('19000101' AS datetime)) = CAST('19000101' AS datetime)";
    // The outpatient table is queried only when no open admission was found.
    return Exists("PATIENT_DATA..tbPatient WHERE Recordstatus <> 'R'" + isOpen, hospNum) ||
           Exists("PATIENT_DATA..tbOutPatient WHERE OPDStatus <> 'R'" + isOpen, hospNum);
}

bool PatientMaster::CheckCardNumber(const QString& hospNum) const
{
    const db::Rows person =
        m_db.Query("SELECT CardNumber FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum.trimmed()});
    return !base::IsBlank(person.FirstOrNulls().Text("CardNumber"));
}

// A balance of zero or below is not a debt.
bool PatientMaster::HasUnpaidBill(const QString& hospNum) const
{
    return core::Accounts(m_db).GetOldAccountsAmount(hospNum) > 0;
}

void PatientMaster::RecordAdmitWithBalance(const QString& hospNum, const QString& userId)
{
    m_db.Call("PATIENT_DATA..sp_Adm_SaveAdmitWithBalanceLogs", {hospNum, userId});
}

Request PatientMaster::FindCurrentVisit(const QString& hospNum) const
{
    // Uses only the first row, so each query must sort the wanted visit to the top. The patient
    // type is derived from the form of the visit number, not from the table it came from.
    const auto requestFor = [&](Mode mode, const db::Rows& visits) {
        const QString idNum = visits.FirstOrNulls().Text("IdNum");
        const auto type = core::IsInPatientNumber(idNum) ? core::PatientType::In : core::PatientType::Out;
        return Request{mode, {.HospNum = hospNum, .IdNum = idNum, .Type = type}};
    };

    // The server's date keeps a workstation with a wrong clock from missing today's visit. The
    // range runs from midnight up to but not including the next midnight, so a visit at 23:59 is
    // still found.
    const QDate today = core::GetServerToday(m_db);
    db::Rows open =
        m_db.Query("SELECT TOP 1 IdNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? AND DcrDate IS NULL "
                   "AND OPDStatus <> 'R' AND AdmDate >= ? AND AdmDate < ? ORDER BY AdmDate DESC",
                   {hospNum, today, today.addDays(1)});
    // An admission has no date limit, since a stay can last for days.
    if (open.IsEmpty())
        open = m_db.Query("SELECT TOP 1 IdNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ? AND DcrDate IS NULL "
                          "ORDER BY AdmDate DESC",
                          {hospNum});
    if (!open.IsEmpty())
        return requestFor(Mode::CurrentVisit, open);
    // Discharged visits count here too. The sort applies to the whole union, so the newest visit
    // of either table comes first.
    return requestFor(Mode::AfterVisit,
                      m_db.Query("SELECT AdmDate, IdNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? UNION ALL "
                                 "SELECT AdmDate, IdNum FROM PATIENT_DATA..tbPatient WHERE HospNum = ? "
                                 "ORDER BY AdmDate DESC",
                                 {hospNum, hospNum}));
}

// The condition must already contain a WHERE, because an AND is appended. It becomes part of the
// statement as it stands, so pass fixed text; only the number is bound as a parameter.
bool PatientMaster::Exists(const QString& tableAndCondition, const QString& hospNum) const
{
    return !m_db.Query("SELECT HospNum FROM " + tableAndCondition + " AND HospNum = ?", {hospNum.trimmed()}).IsEmpty();
}

} // namespace registration
