/*
 * Decides whether a patient may be discharged from the list, loads what a discharge needs, and
 * records it. The free functions judge a patient or a name without touching the database, while
 * DischargeStore runs the statements on the session's connection. Save checks the registration
 * again, because the list it was started from may be out of date.
 */
#include "patients/Discharge.h"

#include "base/Dates.h"
#include "base/Error.h"
#include "base/Text.h"
#include "core/Accounts.h"
#include "core/UserLog.h"
#include "db/Transaction.h"
#include "hospital/clsPatientSearch.h"

namespace patients {

// Gives the first reason that applies, or nothing when the discharge may go on. An in-patient is
// refused even when the billing date is filled.
std::optional<base::Notice> RefuseDischargeFromList(const core::Patient& patient)
{
    if (!patient.IsSelected())
        return base::Notice{"Select a patient."};
    if (patient.IsInPatient())
        return base::Information(
            "Unable to discharge in-patient, Admitting Department are allowed to Discharge this Patient..", "Message");
    if (patient.BillingDate.isEmpty())
        return base::Information("Unable to proceed, Patient not yet clear from Billing Department.", "Message");
    return std::nullopt;
}

// The whole trimmed name must match, in either case: \" died \" is a death, \"Died at home\" is
// not.
bool MeansDeath(const QString& name)
{
    return QStringList{"Died", "Expired"}.contains(name.trimmed(), Qt::CaseInsensitive);
}

// The form of the number decides where to look: in-patient numbers go through the admission
// search, others to the out-patient table. A missing admission is replaced by an empty one, so
// both ways end in a date that may be invalid.
QDateTime DischargeStore::LoadAdmissionDate(const QString& idNum) const
{
    if (core::IsInPatientNumber(idNum))
        return hospital::clsPatientSearch(m_db).ValidateAdmission(idNum).value_or(hospital::Admission()).AdmissionDate;
    return m_db.Query("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?", {idNum})
        .FirstOrNulls()
        .DateTime(0);
}

db::Rows DischargeStore::LoadResults() const
{
    // The identifiers are sorted as numbers, so 2 comes before 10, which text order would turn
    // round.
    return m_db.Query("SELECT ISNULL(ResultID, 0) ResultID, ISNULL(Result, '') Result FROM PATIENT_DATA..tbAdmResult "
                      "WHERE Status = 1 ORDER BY CAST(ResultID AS int)");
}

db::Rows DischargeStore::LoadDisposition() const
{
    return m_db.Query("SELECT ISNULL(DispositionID, '') DispositionID, ISNULL(Disposition, '') Disposition "
                      "FROM PATIENT_DATA..tbAdmDisposition WHERE Status = 1 ORDER BY CAST(DispositionID AS int)");
}

bool DischargeStore::HasPendingRequest(const QString& idNum) const
{
    // Only the presence of a row counts; what the requests are is not looked at.
    return !m_db.Call("STATION..List_PendingRequest", {idNum}).IsEmpty();
}

void DischargeStore::Save(const core::Patient& patient, const Discharge& discharge, const QString& userId)
{
    // The registration check belongs to the same transaction as the writes that depend on it.
    db::Transaction transaction(m_db);
    // Another workstation's list still shows a patient after the discharge, and a second one would write over the
    // first.
    if (!core::Accounts(m_db).IsActiveHemoPatient(patient.HospNum, patient.IdNum))
        throw base::Error("This patient is already discharged, or is not registered.");

    // The arguments go by position, so their order must stay that of the procedure. Both dates go
    // as formatted text here, whereas the update below binds the date itself.
    m_db.Call("HEMODIALYSIS..spDischargeHemoPatients",
              {patient.HospNum, patient.IdNum, base::FormatDateTime(discharge.Moment), userId.trimmed(),
               discharge.ResultID, discharge.DispositionID, discharge.HowDischarged,
               base::QuotesToGraves(discharge.Remarks), discharge.TransferID, base::FormatDateTime(discharge.Death)});
    // The out-patient row carries its own discharge date and gets the same moment as the
    // registration.
    m_db.Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ? WHERE IdNum = ?",
                 {discharge.Moment, patient.IdNum});
    // The audit row is written before the commit, so it stands or falls with the discharge.
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(userId, "Discharge Patient : " + patient.IdNum);
    transaction.Commit();
}

} // namespace patients
