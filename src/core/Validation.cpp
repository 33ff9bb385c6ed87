/*
 * Checks a user's typed code and password against the database, and helps build and test the
 * reason given for an action. Both access checks succeed when their procedure returns at least one
 * row.
 */
#include "core/Validation.h"

#include "base/Text.h"
#include "core/Unit.h"
#include "hospital/AccessCode.h"
#include "hospital/clsCurrentUser.h"

namespace core {

bool CheckUserAccess(db::Connection& db, const QString& userCode, const QString& accessCode)
{
    // The user code is trimmed, but the password is scrambled exactly as typed, blanks included.
    const db::Arguments arguments{userCode.trimmed(), hospital::ScrambleAccessCode(accessCode),
                                  hospital::PasswordDeptCode};
    return !db.Call("HEMODIALYSIS..sp_Check_User_Department_Access", arguments).IsEmpty();
}

bool CheckTransactionAccess(db::Connection& db, const QString& userCode, const QString& accessCode)
{
    const db::Arguments arguments{userCode.trimmed(), hospital::ScrambleAccessCode(accessCode), DeptCode};
    return !db.Call("STATION..sp_Check_User_Department_Access", arguments).IsEmpty();
}

bool HasEnoughLetters(const QString& reason)
{
    return base::LettersOnly(reason).size() > 5;
}

QString WithRemark(const QString& reason, const QString& remark)
{
    // "Expired" with "Wrong item" becomes "Expired, Wrong item"; adding "Wrong item" again changes
    // nothing. The comparison is case-sensitive, and a blank remark counts as already there.
    if (reason.contains(remark.trimmed()))
        return reason;
    return reason + (base::IsBlank(reason) ? "" : ", ") + remark;
}

db::Rows LoadCMRemarks(db::Connection& db)
{
    constexpr int CreditMemoRemarks = 7;
    return db.Call("STATION..sp_Nurse_Get_CMRemarks", {CreditMemoRemarks});
}

} // namespace core
