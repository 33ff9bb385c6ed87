/*
 * Lists saved assessments, revokes one, and records reprints. A revoke takes the row as it was
 * listed, reads it by the positions in status_column, and asks the database for the current
 * standing before it writes.
 */
#include "assessment/StatusStore.h"

#include "core/UserLog.h"
#include "db/Transaction.h"

namespace assessment {

db::Rows StatusStore::LoadAssessmentStatus(const QString& lastName, bool showPrevious) const
{
    return m_session.Db().Call("HEMODIALYSIS..spKidney_AssessmentStatusNew", {lastName, showPrevious ? "Y" : "N"});
}

StatusStore::Revoke StatusStore::RevokeAssessment(const db::Row& assessment, const QString& userId)
{
    using namespace status_column;
    db::Connection& db = m_session.Db();
    db::Transaction transaction(db);
    // Asked of the assessment as it stands now: the cashier or another workstation may have come first.
    const db::Row standing =
        db.Call("BILLING..Client_GetAssessmentStanding", {assessment.Text(Number), assessment.Text(RevokeArgument)})
            .FirstOrNulls();
    // Payment is tested before the open lines, so a paid assessment with none open is reported as
    // paid. Both refusals return before anything is written.
    if (!standing.Text("ORNumber").isEmpty())
        return Revoke::WasPaid;
    if (standing.Integer("OpenLines") == 0)
        return Revoke::WasRevoked;
    db.Call("HEMODIALYSIS..spKidney_AssessRevoke",
            {assessment.Text(Key), assessment.Text(Number), assessment.Text(RevokeArgument), userId.trimmed()});
    // Logged before the commit, so that no revoke stands without its audit row.
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(userId, "Cancel Assessment : " + assessment.Text(Key) + ";");
    transaction.Commit();
    return Revoke::Done;
}

void StatusStore::AuditReprint(const QString& number)
{
    // Names the session's user, whereas a revoke names the user passed in.
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(m_session.User().EmployeeCode,
                                                        "Re-Print Assessment Slip : " + number);
}

} // namespace assessment
