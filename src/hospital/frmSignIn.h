// The sign-in dialog.
#pragma once

#include "hospital/clsCurrentUser.h"

#include <functional>

namespace hospital {

std::optional<Employee> SignIn(QWidget* parent, const clsCurrentUser& service);

// For the start, while the database is still opening: the dialog is made and made ready to show first, and
// `awaitService` is called before it shows. When that gives none or throws, no dialog is seen; what it throws passes
// on.
std::optional<Employee> SignIn(QWidget* parent, const std::function<std::optional<clsCurrentUser>()>& awaitService);

} // namespace hospital
