// The sign-in dialog.
#pragma once

#include "hospital/clsCurrentUser.h"

#include <functional>

namespace hospital {

std::optional<Employee> SignIn(QWidget* parent, const clsCurrentUser& service);

// For the start, while the database is still opening: the dialog is made first, and `awaitService` is called before
// it shows. What that throws passes on, and no dialog is seen.
std::optional<Employee> SignIn(QWidget* parent, const std::function<clsCurrentUser()>& awaitService);

} // namespace hospital
