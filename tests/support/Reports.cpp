#include "support/Reports.h"

#include "core/frmReportviewer.h"

namespace test {
namespace {

void KeepCopy(const printing::Report& report, const QString& caption)
{
    const QString folder = qEnvironmentVariable("KIDNEY_TEST_PDFS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString name =
        QString("%1/%2-%3.pdf")
            .arg(folder, QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-'),
                 QString(caption).remove(QRegularExpression("\\W")));
    printing::Export(report, printing::FileFormat::Pdf, name);
}

} // namespace

void ExpectReport(WindowTest& test, const QString& caption, std::function<void(const QString&)> check)
{
    test.ExpectDialog("frmReportviewer", [caption, check = std::move(check)](Driver& viewer) {
        EXPECT_EQ(viewer.Window().windowTitle(), caption);
        const printing::Report& report = dynamic_cast<core::frmReportviewer&>(viewer.Window()).Report();
        KeepCopy(report, caption);
        if (check)
            check(report.Text());
        viewer.Click("cmdClose");
    });
}

QStringList PrintedRow(const QString& report, const QString& firstCell)
{
    for (const QString& line : report.split('\n')) {
        if (line.startsWith(firstCell + " | "))
            return line.split(" | ").mid(1);
    }
    return {};
}

qint64 Cents(QString amount)
{
    return qRound64(amount.remove(',').toDouble() * 100);
}

} // namespace test
