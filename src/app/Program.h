// One run of the program on an open connection: the sign-in, then the session and its windows.
#pragma once

#include "app/Windows.h"
#include "core/Session.h"

namespace app {

class Program
{
public:
    // Null when the run is not to begin: the sign-in was cancelled, or the user has been told what is wrong.
    static std::unique_ptr<Program> Start(db::Connection& db, const core::Installation& installation);

    // The same while the database is still opening: `awaitDatabase` is called once the sign-in dialog is made. When
    // it gives none, or throws, the run does not begin; what it throws is shown.
    struct Database
    {
        db::Connection& Connection;
        core::Installation Installation;
    };
    static std::unique_ptr<Program> Start(const std::function<std::optional<Database>()>& awaitDatabase);

    Program(db::Connection& db, const core::Installation& installation, const hospital::Employee& user);

    core::Session& Session() { return m_session; }
    core::frmMain& MainWindow() { return m_windows.Main(); }
    core::Navigator& Navigator() { return m_windows; }

private:
    void OpenLogInRow();

    core::Session m_session;
    Windows m_windows;
};

} // namespace app
