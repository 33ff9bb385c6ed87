// The two records of what users do: the run's log-in row with its remarks, and the audit trail.
#pragma once

#include "db/Connection.h"

namespace core {

class Session;

// Each call joins the caller's transaction, if there is one.
class UserLog
{
public:
    explicit UserLog(const Session& session);

    void OpenLogInRow();

    // One row of the unit's audit trail.
    void SaveAuditTrail_UserLogFile(const QString& userId, const QString& remarks);

    // What follows most actions: Update_LogFile, then UpdateLogIn for the run's employee.
    void Remark(const QString& remark);
    // Appends to the open log-in row of the run's employee, with nothing between.
    void Update_LogFile(const QString& remark);
    void UpdateLogIn(const QString& employeeCode);

    // The columns TransDate and Remarks. An empty user means everyone.
    db::Rows LoadUserLogs(QDate from, QDate to, const QString& userId) const;

private:
    QString GetNextLogSequence() const;

    db::Connection& m_db;
    QString m_employeeCode;
};

} // namespace core
