// The search of the hospital's patient master, with which every new visit's registration begins.
#pragma once

#include "registration/Registration.h"

#include <optional>

class QWidget;

namespace core {
class Session;
}

namespace registration {

// Whom to register: a new person, or a known one who has passed the gates. Nothing when there is nobody.
std::optional<Request> SearchPatientMaster(QWidget* parent, core::Session& session);

} // namespace registration
