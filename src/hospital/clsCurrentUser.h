// The hospital's sign-in service.
#pragma once

#include "db/Connection.h"

class QWidget;

namespace hospital {

// The unit's department in the hospital's register of employees.
inline constexpr char PasswordDeptCode[] = "9";

struct Employee
{
    QString EmployeeCode;
    QString EmployeeName;
};

// It only answers who signed in: the session decides whether that changes the signed-in user.
class clsCurrentUser
{
public:
    clsCurrentUser(db::Connection& db, bool isSample) : m_db(db), m_isSample(isSample) {}

    // Shows the sign-in dialog. Nothing when it is cancelled.
    std::optional<Employee> ShowMain(QWidget* parent) const;

    std::optional<Employee> Check(const QString& userCode, const QString& accessCode) const;

    bool IsSample() const { return m_isSample; }

private:
    db::Connection& m_db;
    bool m_isSample;
};

} // namespace hospital
