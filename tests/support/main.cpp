#include "support/Workstation.h"
#include "ui/AccessKeys.h"
#include "ui/Look.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// The platform without a display complains of each thing that only a window manager could do. An icon shown at a size
// that has no picture (assets/icons/sizes.txt) fails the test that shows it.
void DropPlatformChatter(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith("The icon ") || message.startsWith("There is no icon "))
        ADD_FAILURE() << message.toStdString();
    else if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], test::WorkstationOption) == 0) {
        const QCoreApplication application(argc, argv);
        return test::RunWorkstation(QCoreApplication::arguments().value(2));
    }
    testing::InitGoogleTest(&argc, argv);

    // No display is needed: the windows are drawn on a screen in memory, the size of the unit's.
    QTemporaryFile screen;
    screen.open();
    screen.write(R"({"screens": [{"name": "unit", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96,
                                  "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qInstallMessageHandler(DropPlatformChatter);
    QStandardPaths::setTestModeEnabled(true);

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    ui::TakeAccessKeys(application);
    return RUN_ALL_TESTS();
}
