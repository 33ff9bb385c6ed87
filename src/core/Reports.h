// How a window prints: it names a template and its values, and the viewer does the rest.
#pragma once

#include <QMap>
#include <QVariantList>

class QWidget;

namespace core {

class Session;

// The openers differ in the database that a template's procedures lie in, its title, and whether dates are converted.
enum class Opener {
    OpenReport,
    OpenHemoReport,
    OpenBillingReport,
    OpenReportDefaultDB,
    OpenReportsDBReport,
    OpenMainFinancialReport
};

struct ReportCall
{
    Opener How = Opener::OpenReport;
    QString Template;    // its file name in the Reports folder
    QVariantList Values; // by position
    QString Caption;
    bool ShowGroupTree = false;
    bool DirectPrint = false;
    QString Database = {};                              // for OpenReportDefaultDB
    QMap<QString, QVariantList> BillingSubreports = {}; // the values of each sub-report, by its name
};

// Fills the report and shows it modally. A failure is shown here, naming the template, and is not thrown:
// what the caller has saved stays saved, and it goes on.
void ShowReport(QWidget* parent, Session& session, const ReportCall& call);

} // namespace core
