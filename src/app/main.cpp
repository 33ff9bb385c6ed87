#include "app/Program.h"
#include "hospital/Link.h"
#include "ui/AccessKeys.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <future>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("kidney-service");
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    ui::TakeAccessKeys(application);

    const hospital::Folders folders{QApplication::applicationDirPath(),
                                    QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    QLockFile running(folders.Data + "/running.lock");
    running.setStaleLockTime(0); // only the death of its holder frees it

    // Taking the lock waits for the disk, and the database takes a while to open: both are done aside while the
    // sign-in dialog is made. While another copy runs, the database is not opened.
    std::future<std::optional<hospital::Link>> opening =
        std::async(std::launch::async, [&]() -> std::optional<hospital::Link> {
            QDir().mkpath(folders.Data);
            if (!running.tryLock() && running.error() == QLockFile::LockFailedError)
                return std::nullopt;
            return hospital::Connect(folders);
        });
    hospital::Link link;
    const auto program = app::Program::Start([&]() -> std::optional<app::Program::Database> {
        std::optional<hospital::Link> opened = opening.get();
        if (!opened) {
            ui::Show(nullptr, base::Information("Program Already Open", "Message"));
            return std::nullopt;
        }
        link = std::move(*opened);
        return app::Program::Database{*link.Connection, {folders.Program, link.IsSample}};
    });
    if (!program)
        return EXIT_FAILURE;

    QObject::connect(&program->MainWindow(), &core::frmMain::Ended, [] { QApplication::exit(EXIT_SUCCESS); });
    return QApplication::exec();
}
