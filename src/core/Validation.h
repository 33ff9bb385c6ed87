// Who answers for an action: a user who has just typed their code and password.
#pragma once

#include "db/Connection.h"

namespace core {

struct Validation
{
    QString UserID;
    QString Reason = {};
};

// The unit's own check, and the nursing stations'. The access code is sent scrambled.
bool CheckUserAccess(db::Connection& db, const QString& userCode, const QString& accessCode);
bool CheckTransactionAccess(db::Connection& db, const QString& userCode, const QString& accessCode);

// A reason needs more than five of the letters A to Z.
bool HasEnoughLetters(const QString& reason);

// The reason with the remark added, unless it is there already.
QString WithRemark(const QString& reason, const QString& remark);

// The standard reasons for a return: a code, then the remark.
db::Rows LoadCMRemarks(db::Connection& db);

} // namespace core
