// A plug-in that Qt loads into a starting program, so that the shipped executable is the one measured. It signs in,
// waits for the main window to be painted, writes the processor time and the peak memory, and ends the process.
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace bench {
namespace {

void SignIn(const QWidget* dialog)
{
    dialog->findChild<QLineEdit*>("txtUserID")->setText("1001");
    dialog->findChild<QLineEdit*>("txtAccessCode")->setText("kidney");
    dialog->findChild<QPushButton*>("cmdOK")->click();
}

void ReportAndEnd()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const int peakKilobytes = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toInt();
    std::printf("%f %f\n", 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC, peakKilobytes / 1024.0);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

class Watcher : public QObject
{
    // The timers fire once the whole window, with all that is in it, has been painted.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        auto* mainWindow = qobject_cast<QMainWindow*>(target);
        if (mainWindow && event->type() == QEvent::Polish) {
            mainWindow->resize(1366, 768); // there is no window manager to maximise it
        } else if (mainWindow && event->type() == QEvent::Paint) {
            QTimer::singleShot(0, ReportAndEnd);
        } else if (event->type() == QEvent::Paint && target->objectName() == "frmSignIn" && !m_hasSignedIn) {
            m_hasSignedIn = true;
            QTimer::singleShot(0, target, [target] { SignIn(static_cast<QWidget*>(target)); });
        }
        return false;
    }

    bool m_hasSignedIn = false;
};

} // namespace

class Probe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        auto* watcher = new Watcher;
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }
};

} // namespace bench

#include "Probe.moc"
