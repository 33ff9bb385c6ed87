// The lock screen.
#pragma once

class QWidget;

namespace core {

class Session;

// Returns true once someone has signed in again, who is then the session's user. False: the program must end.
bool StandBy(QWidget* parent, Session& session);

} // namespace core
