#include "app/Program.h"
#include "hospital/Link.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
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
    ui::TypeNothingForUnansweredAccessKeys(application);

    const hospital::Folders folders{QApplication::applicationDirPath(),
                                    QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                    QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    QDir().mkpath(folders.Data);
    QLockFile running(folders.Data + "/running.lock");
    running.setStaleLockTime(0); // only the death of its holder frees it
    if (!running.tryLock() && running.error() == QLockFile::LockFailedError) {
        ui::Show(nullptr, base::Information("Program Already Open", "Message"));
        return EXIT_FAILURE;
    }

    // The database opens aside while the sign-in dialog is made.
    std::future<hospital::Link> opening =
        std::async(std::launch::async, [&folders] { return hospital::Connect(folders); });
    hospital::Link link;
    const auto program = app::Program::Start([&]() -> app::Program::Database {
        link = opening.get();
        return {*link.Connection, {folders.Program, link.IsSample}};
    });
    if (!program)
        return EXIT_FAILURE;

    QObject::connect(&program->MainWindow(), &core::frmMain::Ended, [] { QApplication::exit(EXIT_SUCCESS); });
    return QApplication::exec();
}
