#include "core/Reports.h"

#include "base/Text.h"
#include "core/Session.h"
#include "core/frmReportviewer.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"

namespace core {
namespace {

constexpr char SignInDatabase[] = "HEMODIALYSIS";

// Every opener works on the sign-in connection; a database here only says where a template's procedures lie.
printing::Opening OpeningOf(const ReportCall& call)
{
    switch (call.How) {
    case Opener::OpenReport:
        return {.Values = call.Values, .Database = SignInDatabase, .ConvertsDates = true};
    case Opener::OpenHemoReport:
        return {.Values = call.Values, .Database = "HEMODIALYSIS", .OverridesDatabase = true, .ConvertsDates = true};
    case Opener::OpenBillingReport:
        return {.Values = call.Values, .Database = "BILLING"};
    case Opener::OpenReportDefaultDB:
        return {.Values = call.Values, .Database = call.Database, .ConvertsDates = true};
    case Opener::OpenReportsDBReport:
        return {.Values = call.Values, .Database = "REPORTS", .OverridesDatabase = true};
    case Opener::OpenMainFinancialReport:
        return {.Values = call.Values, .Database = "BILLING", .OverridesDatabase = true};
    }
    Q_UNREACHABLE();
}

printing::Opening OpenBillingSubreport(const QVariantList& values)
{
    return {.Values = values, .Database = "BILLING", .OverridesDatabase = true};
}

QVariantMap CommonValues(const Session& session, Opener opener)
{
    QVariantMap values{{"HospitalName", session.Hospital().HospitalName},
                       {"HospitalAddress", session.Hospital().HospitalAddress},
                       {"UserName", session.User().EmployeeName},
                       {"PrintedAt", session.Now()}};
    if (opener == Opener::OpenReportDefaultDB)
        values["ReportTitle"] = session.Hospital().HospitalName;
    else if (opener == Opener::OpenReportsDBReport)
        values["ReportTitle"] = session.CurrentPatient().HospNum;
    else if (opener == Opener::OpenMainFinancialReport)
        values.insert({{"ReportTitle", base::ProperCase(session.Hospital().HospitalName)},
                       {"HospitalAddress", base::ProperCase(session.Hospital().HospitalAddress)}});
    return values;
}

std::optional<printing::Report> Open(QWidget* parent, const Session& session, const ReportCall& call)
{
    try {
        const ui::WaitCursor wait;
        printing::Job job{.Folder = QDir(session.ProgramFolder()).filePath("Reports"),
                          .TemplateName = call.Template,
                          .Main = OpeningOf(call),
                          .CommonValues = CommonValues(session, call.How)};
        for (const auto& [name, values] : call.BillingSubreports.asKeyValueRange())
            job.Subreports.insert(name, OpenBillingSubreport(values));
        return printing::Report(printing::Fill(session.Db(), job));
    } catch (const std::exception& failure) {
        const QString text = QString("The report %1 cannot be shown.\n\n%2").arg(call.Template, failure.what());
        ui::Show(parent, base::Critical(text, "Error"));
        return std::nullopt;
    }
}

} // namespace

void ShowReport(QWidget* parent, Session& session, const ReportCall& call)
{
    std::optional<printing::Report> report = Open(parent, session, call);
    if (!report)
        return;
    frmReportviewer viewer(parent, std::move(*report));
    viewer.setWindowTitle(call.Caption);
    if (call.ShowGroupTree)
        viewer.ShowGroupTree();
    if (call.DirectPrint)
        viewer.DirectPrint();
    viewer.exec();
}

} // namespace core
