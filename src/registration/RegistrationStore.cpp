/*
 * Checks a registration, draws its missing numbers and writes its rows inside one transaction, and
 * revokes one in the same manner. SaveRegistration calls Draw and then Write, and both go by which
 * numbers stand at AutoNumber. Write has to ask the numbers as the window showed them, because the
 * drawn ones no longer tell what is new. A refusal returns before Commit, which is what keeps a
 * half-made registration out of the database.
 */
#include "registration/RegistrationStore.h"

#include "base/Numbers.h"
#include "core/Accounts.h"
#include "core/Session.h"
#include "db/Transaction.h"
#include "patients/Revocation.h"
#include "registration/EntryChecks.h"
#include "registration/FieldChanges.h"
#include "registration/PatientNumbers.h"
#include "registration/RegistrationRows.h"

namespace registration {

RegistrationStore::RegistrationStore(const core::Session& session) : m_db(session.Db()), m_log(session) {}

bool RegistrationStore::HasSimilarRecords(const Entries& entries) const
{
    // The age box holds text, while the procedure is given a whole number.
    const int age = static_cast<int>(base::LeadingNumber(entries.Age));
    return !m_db.Call("PATIENT_DATA..sp_AOPD_SearchSimilarRecords", {entries.Name.Last, entries.Name.First, age})
                .IsEmpty();
}

bool RegistrationStore::IsRegistered(const Numbers& numbers) const
{
    // A visit whose number is yet to be drawn can't be registered already, so the database isn't
    // asked.
    return !numbers.IsNewVisit() && core::Accounts(m_db).IsActiveHemoPatient(numbers.HospNum, numbers.IdNum);
}

std::optional<base::Notice> RegistrationStore::SaveRegistration(const Registration& opened, const Entries& entries,
                                                                const QString& userId)
{
    const Numbers& shown = opened.Number;
    // A registration that has a number is accepted only from an edit and only if the number is all
    // digits: 1234 passes when opened as an edit and is refused otherwise.
    if (!shown.IsNewRegistration() && !(opened.IsEdit && base::IsDigits(shown.HemoNum)))
        return base::Critical("There's an error during the saving.", "Message");

    db::Transaction transaction(m_db);
    // AutoNumber begins and ends with a space, so trimming it would make IsNewPerson false and no
    // hospital number would be drawn.
    Numbers drawn{shown.IsNewPerson() ? shown.HospNum : shown.HospNum.trimmed(), shown.IdNum, shown.HemoNum};
    if (const auto failure = Draw(drawn))
        return failure;
    // Another workstation may have registered the admission while this one was asking its questions.
    if (shown.IsNewRegistration() && IsRegistered(shown))
        return AlreadyRegistered();
    Write(opened, drawn, entries, userId);
    transaction.Commit();
    return std::nullopt;
}

std::optional<base::Notice> RegistrationStore::Draw(Numbers& numbers)
{
    // The hospital and OPD numbers may fail to come. Any number drawn before that sits only in the
    // caller's copy, which is dropped with the refusal.
    PatientNumbers counters(m_db);
    if (numbers.IsNewRegistration())
        numbers.HemoNum = counters.GetNextHemoNumber();
    if (numbers.IsNewPerson()) {
        const auto hospNum = counters.GetNewHospitalNumber();
        if (!hospNum)
            return base::Critical("Unable to assign a new hospnum", "Error");
        numbers.HospNum = *hospNum;
    }
    if (numbers.IsNewVisit()) {
        const auto idNum = counters.GetNextOPDNumber();
        if (!idNum)
            return base::Information("Unable to generate new OPD number.", "Notification");
        numbers.IdNum = *idNum;
    }
    return std::nullopt;
}

void RegistrationStore::Write(const Registration& opened, const Numbers& drawn, const Entries& entries,
                              const QString& userId)
{
    const Numbers& shown = opened.Number;
    RegistrationRows rows(m_db, drawn, opened.Type, entries, userId);
    // The visit's findings are never loaded, so an empty diagnosis that nobody touched says nothing about them.
    const bool withFindings = !(opened.Old.Diagnosis.isEmpty() && entries.Diagnosis.isEmpty());

    const QString saved = "Save / Edit Registration of Patient";
    const auto audit = [&](const QString& action) {
        m_log.SaveAuditTrail_UserLogFile(
            userId, QString("%1 : %2, %3 ( %4 - %5 )")
                        .arg(action, entries.Name.Last, entries.Name.First, drawn.HospNum, drawn.IdNum));
    };
    const auto auditChanges = [&] {
        for (const QString& change : DescribeChanges(opened.Old, entries, shown.IdNum))
            m_log.SaveAuditTrail_UserLogFile(userId, change);
        audit(saved);
    };

    // Only an existing registration takes this block. The steps below it run for an edit too,
    // apart from those for a new person, visit or registration.
    if (!shown.IsNewRegistration()) {
        rows.CopyToHistory();
        rows.UpdatePerson();
        rows.UpdateVisitAccount();
        rows.UpdateRegistrationDoctor();
        rows.FlagVisit();
        rows.UpdateVisitHistory(withFindings);
        rows.SaveHemoMaster("Y");
        auditChanges();
    }
    // The row is first saved with an empty flag, and again with Y further down once the rest is
    // written. A new person thus goes through registration row, visit, person, visit history,
    // registration row again, then notes.
    if (shown.IsNewVisit()) {
        rows.SaveHemoMaster("");
        rows.InsertVisit();
        audit(saved);
    }

    if (shown.IsNewPerson())
        rows.InsertPerson();
    else
        rows.UpdatePerson();
    if (shown.IsNewVisit())
        rows.InsertVisitHistory();
    else
        rows.UpdateVisitHistory(withFindings);
    if (shown.IsNewPerson())
        audit("Register Patient");
    else
        auditChanges();

    if (shown.IsNewRegistration())
        rows.SaveHemoMaster("Y");
    // Comes after SaveHemoMaster, since it updates the registration's row and can't create it.
    rows.UpdateClinicalNotes();
    // The statement addresses tbOutPatient, so it is kept to outpatients.
    if (opened.Type == core::PatientType::Out)
        rows.UpdateVisitDoctor();
}

std::optional<base::Notice> RegistrationStore::CheckRevoke(const Numbers& numbers) const
{
    return patients::RefuseRevoke(m_db, {numbers.HospNum, numbers.IdNum});
}

std::optional<base::Notice> RegistrationStore::Revoke(const Numbers& numbers, const QString& userName)
{
    db::Transaction transaction(m_db);
    // One server time fills both DcrDate and RevokeDate, so the two agree.
    const QDateTime now = core::GetServerDate(m_db);
    const int revoked = m_db.Execute("UPDATE HEMODIALYSIS..tbHemoMaster SET DcrDate = ?, OPDStatus = 'R', "
                                     "RevokeUserName = ?, RevokeDate = ? WHERE HemoNum = ? AND OPDStatus <> 'R'",
                                     {now, userName, now, numbers.HemoNum});
    // A row that is already R doesn't match the update, so a second revoke ends here and the first
    // one's user and date stay as they are.
    if (revoked == 0)
        return base::Exclamation("Nothing was revoked: this registration no longer stands.", "Information");
    // A charge may have been posted while the user was signing in. The update has waited for one under way.
    if (const auto refusal = CheckRevoke(numbers))
        return refusal;
    // Logged only when neither refusal applied.
    m_log.Remark("Click Revoke Button On Registration Entry;");
    transaction.Commit();
    return std::nullopt;
}

} // namespace registration
