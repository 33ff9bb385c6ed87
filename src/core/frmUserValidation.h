// The dialog that stands before every save, print or cancellation that needs a responsible user.
#pragma once

#include "core/Validation.h"

class QWidget;

namespace core {

class Session;

enum class Reason { NotAsked, Required };

// Nothing unless the user was admitted, and gave a reason where one is required.
std::optional<Validation> ValidateUser(QWidget* parent, const Session& session, Reason reason = Reason::NotAsked);

} // namespace core
