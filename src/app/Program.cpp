#include "app/Program.h"

#include "Version.h"
#include "core/UserLog.h"
#include "hospital/frmSignIn.h"
#include "ui/Guard.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <utility>

namespace app {

std::unique_ptr<Program> Program::Start(db::Connection& db, const core::Installation& installation)
{
    return Start([&] { return std::optional<Database>({db, installation}); });
}

std::unique_ptr<Program> Program::Start(const std::function<std::optional<Database>()>& awaitDatabase)
{
    std::optional<Database> database;
    std::optional<hospital::Employee> user;
    const bool isOpen = ui::Guard(nullptr, [&] {
        user = hospital::SignIn(nullptr, [&]() -> std::optional<hospital::clsCurrentUser> {
            std::optional<Database> awaited = awaitDatabase();
            if (!awaited)
                return std::nullopt;
            const Database& opened = database.emplace(*awaited);
            return hospital::clsCurrentUser(opened.Connection, opened.Installation.IsSample);
        });
    });
    if (!isOpen || !user)
        return nullptr;
    db::Connection& db = database->Connection;
    const core::Installation& installation = database->Installation;
    if (const QString assistant = installation.ProgramFolder + "/merlin.acs"; !QFile::exists(assistant)) {
        ui::Show(nullptr, {"Verify " + QDir::toNativeSeparators(assistant)});
        return nullptr;
    }

    std::unique_ptr<Program> program;
    ui::Guard(nullptr, [&] { program = std::make_unique<Program>(db, installation, *user); });
    return program;
}

Program::Program(db::Connection& db, const core::Installation& installation, const hospital::Employee& user)
    : m_session(db, installation, user), m_windows(m_session)
{
    m_windows.LoadPatientList();
    MainWindow().setWindowTitle(QString("KORVAN - Hemodialysis. Version: ") + Version);
    MainWindow().showMaximized();
    // The log-in row is written once the list is on screen: nobody sees it, and its commit waits for the disk. Every
    // command that adds a remark to it opens a window first, and so comes after it.
    ui::OnEvent(&MainWindow(), QEvent::Paint, [this, isPainted = false](QEvent*) mutable {
        if (!std::exchange(isPainted, true))
            QTimer::singleShot(0, &MainWindow(), [this] { OpenLogInRow(); });
        return false;
    });
}

// A start that fails here ends, as it would have before its window showed.
void Program::OpenLogInRow()
{
    if (!ui::Guard(&MainWindow(), [this] { core::UserLog(m_session).OpenLogInRow(); }))
        QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace app
