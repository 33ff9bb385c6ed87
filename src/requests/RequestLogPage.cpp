#include "requests/RequestLogPage.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "core/Unit.h"
#include "core/frmUserValidation.h"
#include "hospital/NurseActivity.h"
#include "requests/RequestPoster.h"
#include "requests/WardReports.h"
#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui/Messages.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace requests {
namespace {

ui::ListGrid* MakeGrid(QWidget* parent, const QString& name, int rows)
{
    auto* grid = new ui::ListGrid(parent);
    grid->setObjectName(name);
    grid->SetSorting(ui::ListGrid::Sorting::None);
    grid->SetColumns({{"ITEM DESCRIPTION", "ITEM DESCRIPTION", 230},
                      {"QTY", "QTY", 40, ui::ListColumn::Kind::Number},
                      {"DEPT", "Dept", 45},
                      {"DATE/TIME", "REQUEST DATE/TIME", 140},
                      {"Code", "Code", 60},
                      {"", "REQUESTED BY", 80},
                      {"", "PROCESS DATE/TIME", 140},
                      {"", "PROCESSED BY", 80},
                      {"", "RESULT DATE/TIME", 140},
                      {"", "RESULT BY", 80}});
    grid->ShowRows(rows);
    return grid;
}

QLabel* MakeTitle(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("role", "band");
    return label;
}

} // namespace

RequestLogPage::RequestLogPage(QWidget* parent, core::Session& session, const core::ChartPatient& patient)
    : core::ChartPage(parent), m_session(session), m_patient(patient)
{
    setObjectName("RequestLogPage");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    // Whole rows, as many as the chart's tab holds at 1366 x 768.
    m_processed = MakeGrid(this, "mshflexProcessed0", 4);
    m_pending = MakeGrid(this, "mshflexProcessed1", 4);
    m_resulted = MakeGrid(this, "mshflexProcessed2", 6);
    left->addWidget(MakeTitle(this, "Processed Requests"));
    left->addWidget(m_processed);
    right->addWidget(MakeTitle(this, "Pending Requests"));
    m_pending->setToolTip("Double-click a pending request, or press Enter on it, to cancel it.");
    right->addWidget(m_pending);
    left->addWidget(MakeTitle(this, "Exams with Results"));
    left->addWidget(m_resulted);
    left->addStretch();

    right->addWidget(MakeTitle(this, "Reports"));
    // Top to bottom as the ward reads them; the number is the link's own.
    const std::pair<int, const char*> links[] = {{1, "Ce&nsus Report"},
                                                 {2, "Discharges for the &Day"},
                                                 {3, "List of Requests / &Orders"},
                                                 {4, "List of &Medicines Posted"},
                                                 {5, "List of S&upplies Posted"},
                                                 {0, "Die&t List"}};
    // The link under the mouse turns yellow and the others dark blue; the last one touched stays lit. The lit one
    // is laid on the dark blue, where yellow can be read.
    static constexpr char Unlit[] = "color: rgb(0, 0, 192);";
    static constexpr char Lit[] = "color: rgb(255, 255, 0); background-color: rgb(0, 0, 192);";
    for (const auto& [link, caption] : links) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString("lblReports%1").arg(link));
        button->setFlat(true);
        button->setStyleSheet(Unlit);
        ui::OnClick(button, [this, link = link] { PrintReport(link); });
        ui::OnEvent(button, QEvent::Enter, [this, button](QEvent*) {
            for (QPushButton* other : findChildren<QPushButton*>(QRegularExpression("^lblReports")))
                other->setStyleSheet(other == button ? Lit : Unlit);
            return false;
        });
        right->addWidget(button, 0, Qt::AlignLeft);
    }

    right->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* refresh = new QPushButton("&Refresh", this);
    refresh->setObjectName("cmdView0");
    auto* exit = new QPushButton("E&xit", this);
    exit->setObjectName("cmdView1");
    buttons->addStretch();
    buttons->addWidget(refresh);
    buttons->addWidget(exit);
    right->addLayout(buttons);

    ui::OnClick(refresh, [this] { LoadRequestLog(); });
    ui::OnClick(exit, [this] { emit ExitRequested(); });
    ui::Connect(m_pending, &ui::ListGrid::Chosen, this, [this](const db::Row& row) { CancelRequest(row); });
    for (ui::ListGrid* grid : {m_processed, m_resulted})
        ui::Connect(grid, &ui::ListGrid::Chosen, this, [this] { LoadRequestLog(); });
}

void RequestLogPage::PatientLoaded(const core::ChartPatient& patient)
{
    m_patient = patient;
    LoadRequestLog();
}

void RequestLogPage::LoadRequestLog()
{
    const hospital::clsRequest requests(m_session.Db());
    const std::pair<ui::ListGrid*, const char*> kinds[] = {{m_pending, hospital::request_kind::Pending},
                                                           {m_processed, hospital::request_kind::Processed},
                                                           {m_resulted, hospital::request_kind::WithResult}};
    // All three are emptied first, so that a failed read leaves no request that is gone or changed on the screen.
    for (const auto& [grid, kind] : kinds)
        grid->SetRows({});
    for (const auto& [grid, kind] : kinds) {
        grid->SetRows(requests.GetRequests(m_patient.IdNum, kind));
        // A grid with rows can always be scrolled and chosen from.
        grid->setEnabled(grid->RowCount() > 0);
    }
}

void RequestLogPage::CancelRequest(const db::Row& row)
{
    const QString department = row.Text("Dept");
    if (m_session.Hospital().ClientName == "ZELQA" && department == "LB")
        return ui::Show(
            this, base::Information("Unable to Cancel Request, please call Laboratory department to cancel Request",
                                    "Message"));
    if (!ui::Confirm(this, base::Question("Are you sure you want to Cancel this request?")))
        return LoadRequestLog();
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;
    try {
        RequestPoster(m_session).Cancel(
            m_patient, {row.Text("Code"), department, row.Text("REQUEST DATE/TIME"), row.Text("RESULT BY")},
            user->UserID);
    } catch (const base::Error& failure) {
        return ui::Show(this, {"Error While Canceling Request  " + failure.Message()});
    }
    LoadRequestLog();
    emit RequestsSent();
}

void RequestLogPage::PrintReport(int link)
{
    const WardReports reports(m_session.Db());
    const QDateTime now = m_session.Now();
    const QString title = QString(core::AppTitle).trimmed();
    const QString idNum = m_patient.IdNum;
    core::ReportCall call;
    switch (link) {
    case 0:
        reports.FillDietList();
        call = {.Template = "DietList.RPT", .Values = {QString(), QString(), title}, .Caption = "Diet List"};
        break;
    case 1:
        reports.FillCensus(now.date());
        call = {.How = core::Opener::OpenReportsDBReport,
                .Template = "CensusByStation_WUB.rpt",
                .Values = {QLocale::c().toString(now, "MM/dd/yyyy")},
                .Caption = "Census Report by Station"};
        break;
    case 2:
        reports.FillDischarges(now.date());
        call = {.Template = "NurseDischargeReport.rpt",
                .Values = {title, QString(), QString()},
                .Caption = "Discharged List"};
        break;
    case 3:
        reports.FillRequestStatus(idNum);
        call = {.Template = "Nurse_Request.RPT"};
        break;
    case 4:
        call = {.Template = "Posted Medicines.RPT", .Values = {idNum}};
        break;
    case 5:
        call = {.Template = "Posted Supplies.RPT", .Values = {idNum}};
        break;
    default:
        return;
    }
    core::ShowReport(this, m_session, call);
}

} // namespace requests
