// The sign-in dialog.
#pragma once

#include "hospital/clsCurrentUser.h"

namespace hospital {

std::optional<Employee> SignIn(QWidget* parent, const clsCurrentUser& service);

} // namespace hospital
