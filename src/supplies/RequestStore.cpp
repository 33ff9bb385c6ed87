/*
 * Stands between the request window and the database: it reads what billing says of an admission
 * before a request, writes the request, and lists earlier ones. A save looks up the patient type
 * and doctor, draws a number if the unit prints forms, then appends each complete line with its
 * audit row before the one commit. All of it runs on the session's connection, which the store
 * only refers to, so the session must outlive the store.
 */
#include "supplies/RequestStore.h"

#include "core/Accounts.h"
#include "core/RequestNumbers.h"
#include "core/Unit.h"
#include "core/UserLog.h"
#include "db/Transaction.h"

namespace supplies {

using namespace request_column;

RequestBilling RequestStore::ReadBilling(const core::ChartPatient& patient, RequestKind kind) const
{
    // The chart's own admission, read now: whether billing has closed it, and what the unit's rule asks of it.
    const core::Accounts accounts(m_db);
    RequestBilling billing{.HasBillingDate = accounts.HasBillingDate(patient.AsPatient()),
                           .IsInPatient = patient.IsInPatient(),
                           .TestsPersonalAccount = m_session.Kidney().AllowPostChargePersonalAccount};
    // A billing date settles the matter, so the account and clearance lookups are skipped and
    // their fields keep their defaults.
    if (billing.HasBillingDate)
        return billing;
    // At most one further question is asked. With the personal account rule on, only an
    // out-patient is looked up; with it off, only an in-patient's clearance is. The other two
    // combinations leave both answers at their defaults.
    if (billing.TestsPersonalAccount && !billing.IsInPatient)
        billing.IsPersonalAccount = accounts.IsPersonalAccount(patient.IdNum, core::PatientType::Out);
    else if (!billing.TestsPersonalAccount && billing.IsInPatient)
        billing.IsCleared =
            accounts.DepartmentClearance(kind == RequestKind::Pharmacy ? "OkeyPH" : "OkeyCS", patient.IdNum);
    return billing;
}

// Expects at least one complete line, because the number is drawn before the lines are looked at.
QString RequestStore::Save(const core::ChartPatient& patient, const RequestLines& lines, const QString& userId)
{
    const RequestProfile& profile = lines.Profile();
    // Opened ahead of the number, so that the draw, the lines and their audit rows stand or fall
    // together.
    db::Transaction transaction(m_db);
    const QString patientType = GetPatientType(patient.IdNum);
    const QString doctor = GetDoctorID(patient.IdNum);
    const QString requestNum = m_session.Kidney().AllowPrintRequestForm
                                   ? core::DrawRequestNumber(m_db, m_session.Kidney().HemoRevenueID)
                                   : QString();
    const QDateTime now = m_session.Now(); // one time for every line
    core::UserLog log(m_session);
    for (int row = 0; row < lines.RowCount(); ++row) {
        if (!lines.IsComplete(row))
            continue;
        const RequestLine& line = lines.Lines()[row];
        // The values go by position, so their order is part of the procedure's contract. Supplies
        // send an empty dosage and "0" for the generic flag.
        db::Arguments arguments{patient.HospNum,
                                patient.IdNum,
                                patientType,
                                line.Code,
                                line.Amount,
                                line.Quantity,
                                profile.IsPharmacy() ? line.Dosage : QString(""),
                                " ",
                                now,
                                profile.Department,
                                doctor,
                                " ",
                                userId,
                                line.Remarks,
                                line.Description,
                                core::DeptCode,
                                profile.IsMedicine,
                                profile.IsPharmacy() ? line.GenericFlag.trimmed() : QString("0")};
        // The number is an optional nineteenth value: without it the call passes eighteen.
        if (!requestNum.isEmpty())
            arguments << requestNum;
        m_db.Call("HEMODIALYSIS..spKidney_AppendKidneyLogBook", arguments);
        log.SaveAuditTrail_UserLogFile(userId, profile.AuditText + line.Code.trimmed());
    }
    transaction.Commit();
    return requestNum;
}

db::Rows RequestStore::LoadRequests(const QString& idNum, const QString& department) const
{
    return m_db.Call("HEMODIALYSIS..spHemo_LoadPHCSRequest", {idNum, department});
}

QString RequestStore::GetPatientType(const QString& idNum) const
{
    return m_db.Query("SELECT PatientType FROM HEMODIALYSIS..tbHemoMaster WHERE IdNum = ?", {idNum})
        .FirstOrNulls()
        .Text("PatientType");
}

// ISNULL covers a visit without a doctor, and FirstOrNulls an admission without a row in this
// table, so neither stops the save.
QString RequestStore::GetDoctorID(const QString& idNum) const
{
    return m_db
        .Query("SELECT ISNULL(DoctorID1, '') AS DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?", {idNum})
        .FirstOrNulls()
        .Text("DoctorID1");
}

} // namespace supplies
