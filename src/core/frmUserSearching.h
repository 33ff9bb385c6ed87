// The search for the employee whose rights are to be edited.
#pragma once

#include "core/Rights.h"
#include "hospital/clsCurrentUser.h"

namespace core {

// Opens with the search for the given ID done.
std::optional<hospital::Employee> PickEmployee(QWidget* parent, const RightsStore& store, const QString& employeeCode);

} // namespace core
