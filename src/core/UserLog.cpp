/*
 * Writes the run's log-in row, its growing remarks and the audit trail, through stored procedures.
 * The log-in row is tied to the employee who signed in at start-up, so remarks made after another
 * user unlocks still go to that first employee's row. Audit rows instead name the user passed in.
 */
#include "core/UserLog.h"

#include "core/Session.h"
#include "core/Unit.h"
#include "db/Transaction.h"

namespace core {

UserLog::UserLog(const Session& session) : m_db(session.Db()), m_employeeCode(session.CurrentEmployeeCode()) {}

void UserLog::OpenLogInRow()
{
    db::Transaction transaction(m_db);
    // The next sequence number is read inside the same transaction as the call that uses it.
    m_db.Call("HEMODIALYSIS..SP_Hemo_UserLogin", {GetNextLogSequence(), m_employeeCode, "LogIn:", "", ""});
    transaction.Commit();
}

void UserLog::SaveAuditTrail_UserLogFile(const QString& userId, const QString& remarks)
{
    m_db.Call("CLINICAL_AREA..spSaveUserLogs", {AuditDeptCode, userId, remarks});
}

void UserLog::Remark(const QString& remark)
{
    db::Transaction transaction(m_db);
    // One transaction covers both updates, so a failure in the second does not leave the remark
    // saved alone.
    Update_LogFile(remark);
    UpdateLogIn(m_employeeCode);
    transaction.Commit();
}

void UserLog::Update_LogFile(const QString& remark)
{
    const auto open = m_db.Query("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin "
                                 "WHERE EmployeeID = ? AND LogOutDate IS NULL",
                                 {m_employeeCode})
                          .First();
    // The procedure is handed the whole new text, not just the addition: "LogIn:" plus "Charge" is
    // sent as "LogIn:Charge".
    m_db.Call("HEMODIALYSIS..sp_Hemo_UpdateLogRemarks", {m_employeeCode, open ? open->Text(0) + remark : QString()});
}

void UserLog::UpdateLogIn(const QString& employeeCode)
{
    m_db.Call("HEMODIALYSIS..SP_Hemo_UserLogin_Update", {employeeCode});
}

db::Rows UserLog::LoadUserLogs(QDate from, QDate to, const QString& userId) const
{
    return m_db.Call("CLINICAL_AREA..LoadUserLogs", {from, to, AuditDeptCode, userId.trimmed()});
}

// Empty for the very first log-in.
QString UserLog::GetNextLogSequence() const
{
    // MAX without GROUP BY returns one row even from an empty table, so index 0 exists; its value
    // is then null.
    return m_db.Query("SELECT MAX(LogSequence) + 1 AS LogSequence FROM HEMODIALYSIS..tbHemo_UserLogin")[0].Text(0);
}

} // namespace core
