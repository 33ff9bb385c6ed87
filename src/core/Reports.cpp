#include "core/Reports.h"

#include "base/Text.h"
#include "core/Session.h"
#include "core/frmReportviewer.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"

#include <algorithm>

namespace core {
namespace {

constexpr char SignInDatabase[] = "HEMODIALYSIS";

// What some openers write into a template's title, and the hospital's address with it.
enum class Title { TheTemplates, HospitalName, CurrentHospNum, HospitalInProperCase };

// The openers differ only in these. Every one works on the sign-in connection and its log-on; a database here only
// says where a template's procedures lie: those that name none, and with Repoints those that name another too.
struct OpenerProfile
{
    Opener How;
    const char* Database; // null: the one that the call gives
    bool Repoints;
    bool ConvertsDates;
    Title SetsTitle;
};

// clang-format off
constexpr OpenerProfile Openers[] = {
    // opener                         procedures in   repoints dates  title
    {Opener::OpenReport,              SignInDatabase, false,   true,  Title::TheTemplates},
    {Opener::OpenHemoReport,          "HEMODIALYSIS", true,    true,  Title::TheTemplates},
    {Opener::OpenBillingReport,       "BILLING",      false,   false, Title::TheTemplates},
    {Opener::OpenReportDefaultDB,     nullptr,        false,   true,  Title::HospitalName},
    {Opener::OpenReportsDBReport,     "REPORTS",      true,    false, Title::CurrentHospNum},
    {Opener::OpenMainFinancialReport, "BILLING",      true,    false, Title::HospitalInProperCase},
};
// clang-format on

// A billing sub-report of the report that is being opened.
constexpr OpenerProfile OpenBillingSubreport{Opener::OpenBillingReport, "BILLING", true, false, Title::TheTemplates};

const OpenerProfile& ProfileOf(Opener opener)
{
    return *std::ranges::find(Openers, opener, &OpenerProfile::How);
}

printing::Opening OpeningOf(const OpenerProfile& profile, const QVariantList& values, const QString& database = {})
{
    return {.Values = values,
            .Database = profile.Database ? QString(profile.Database) : database,
            .OverridesDatabase = profile.Repoints,
            .ConvertsDates = profile.ConvertsDates};
}

QVariantMap CommonValues(const Session& session, Title title)
{
    const HospitalRecord& hospital = session.Hospital();
    QVariantMap values{{"HospitalName", hospital.HospitalName},
                       {"HospitalAddress", hospital.HospitalAddress},
                       {"UserName", session.User().EmployeeName},
                       {"PrintedAt", session.Now()}};
    switch (title) {
    case Title::TheTemplates:
        break;
    case Title::HospitalName:
        values["ReportTitle"] = hospital.HospitalName;
        break;
    case Title::CurrentHospNum:
        values["ReportTitle"] = session.CurrentPatient().HospNum;
        break;
    case Title::HospitalInProperCase:
        values["ReportTitle"] = base::ProperCase(hospital.HospitalName);
        values["HospitalAddress"] = base::ProperCase(hospital.HospitalAddress);
        break;
    }
    return values;
}

std::optional<printing::Report> Open(QWidget* parent, const Session& session, const ReportCall& call)
{
    try {
        const ui::WaitCursor wait;
        const OpenerProfile& profile = ProfileOf(call.How);
        printing::Job job{.Folder = QDir(session.ProgramFolder()).filePath("Reports"),
                          .TemplateName = call.Template,
                          .Main = OpeningOf(profile, call.Values, call.Database),
                          .CommonValues = CommonValues(session, profile.SetsTitle)};
        for (const auto& [name, values] : call.BillingSubreports.asKeyValueRange())
            job.Subreports.insert(name, OpeningOf(OpenBillingSubreport, values));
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
