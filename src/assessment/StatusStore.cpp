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
    const db::Row outcome =
        db.Call("HEMODIALYSIS..spKidney_AssessRevoke",
                {assessment.Text(Key), assessment.Text(Number), assessment.Text(RevokeArgument), userId.trimmed()})
            .FirstOrNulls();
    if (!outcome.Text("ORNumber").isEmpty())
        return Revoke::WasPaid;
    if (!outcome.Flag("IsRevoked"))
        return Revoke::WasRevoked;
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(userId, "Cancel Assessment : " + assessment.Text(Key) + ";");
    transaction.Commit();
    return Revoke::Done;
}

void StatusStore::AuditReprint(const QString& number)
{
    core::UserLog(m_session).SaveAuditTrail_UserLogFile(m_session.User().EmployeeCode,
                                                        "Re-Print Assessment Slip : " + number);
}

} // namespace assessment
