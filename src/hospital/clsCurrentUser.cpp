/*
 * Opens the sign-in dialog with this service handed to it, and checks a user code and access code
 * against the register, sending the access code scrambled and answering nothing when no row comes
 * back.
 */
#include "hospital/clsCurrentUser.h"

#include "hospital/AccessCode.h"
#include "hospital/frmSignIn.h"

namespace hospital {

std::optional<Employee> clsCurrentUser::ShowMain(QWidget* parent) const
{
    return SignIn(parent, *this);
}

std::optional<Employee> clsCurrentUser::Check(const QString& userCode, const QString& accessCode) const
{
    const auto row =
        m_db.Call("PASSWORD..Client_SignIn", {userCode.trimmed(), ScrambleAccessCode(accessCode), PasswordDeptCode})
            .First();
    if (!row)
        return std::nullopt;
    return Employee{row->Text("EmployeeID").trimmed(), row->Text("EmployeeName")};
}

} // namespace hospital
