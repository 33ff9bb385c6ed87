// The supervisor's password gate.
#pragma once

class QWidget;

namespace core {

class Session;

// True only after the right password.
bool AskSupervisorPassword(QWidget* parent, const Session& session);

} // namespace core
