/*
 * Reads one admission's requests into three grids, one for each kind, and turns a choice in the
 * pending grid into a cancellation. The constructor only wires the widgets and keeps the patient;
 * the lists are first read when LoadRequestLog runs, through PatientLoaded, RequestsChanged or the
 * view button. The grids are never patched row by row: a cancellation that went through ends in a
 * fresh read of all three. The report links take a separate path through PrintReport, which fills
 * a report's data where it has any to fill and then shows it.
 */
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
#include "ui_RequestLogPage.h"

#include <QLocale>
#include <QPushButton>

namespace requests {
namespace {

// One layout serves all three grids. CancelRequest reads a chosen row by "Dept", "Code", "REQUEST
// DATE/TIME" and "RESULT BY", the names that stand second here, and not by the headings, some of
// which are empty.
void SetUpGrid(ui::ListGrid& grid, int rows)
{
    grid.SetSorting(ui::ListGrid::Sorting::None);
    grid.SetColumns({{"ITEM DESCRIPTION", "ITEM DESCRIPTION", 230},
                     {"QTY", "QTY", 40, ui::ListColumn::Kind::Number},
                     {"DEPT", "Dept", 45},
                     {"DATE/TIME", "REQUEST DATE/TIME", 140},
                     {"Code", "Code", 60},
                     {"", "REQUESTED BY", 80},
                     {"", "PROCESS DATE/TIME", 140},
                     {"", "PROCESSED BY", 80},
                     {"", "RESULT DATE/TIME", 140},
                     {"", "RESULT BY", 80}});
    grid.ShowRows(rows);
}

} // namespace

RequestLogPage::RequestLogPage(QWidget* parent, core::Session& session, const core::ChartPatient& patient)
    : core::ChartPage(parent), m_ui(std::make_unique<Ui::RequestLogPage>()), m_session(session), m_patient(patient)
{
    // Comes first, because every widget used below is created by it.
    m_ui->setupUi(this);
    // Whole rows, as many as the chart's tab holds at 1366 x 768.
    SetUpGrid(*m_ui->mshflexProcessed0, 4);
    SetUpGrid(*m_ui->mshflexProcessed1, 4);
    SetUpGrid(*m_ui->mshflexProcessed2, 7);

    // The ward's reports, each by its link's number.
    const std::pair<int, QPushButton*> links[] = {{1, m_ui->lblReports1}, {2, m_ui->lblReports2},
                                                  {3, m_ui->lblReports3}, {4, m_ui->lblReports4},
                                                  {5, m_ui->lblReports5}, {0, m_ui->lblReports0}};
    // The link under the mouse is lit and the others are not; the last one touched stays lit.
    for (const auto& [link, button] : links) {
        button->setProperty("role", "link");
        ui::OnClick(button, [this, link = link] { PrintReport(link); });
        // The handler holds its own copy of the array, since the constructor's local one is gone
        // by the time the mouse enters a link.
        ui::OnEvent(button, QEvent::Enter, [links, button = button](QEvent*) {
            for (const auto& each : links) {
                each.second->setProperty("role", each.second == button ? "lit" : "link");
                each.second->update();
            }
            return false;
        });
    }

    ui::OnClick(m_ui->cmdView0, [this] { LoadRequestLog(); });
    ui::OnClick(m_ui->cmdView1, [this] { emit ExitRequested(); });
    // Only a choice in the pending grid can lead to a cancellation; in the other two it just reads
    // the lists again.
    ui::Connect(m_ui->mshflexProcessed1, &ui::ListGrid::Chosen, this,
                [this](const db::Row& row) { CancelRequest(row); });
    for (ui::ListGrid* grid : {m_ui->mshflexProcessed0, m_ui->mshflexProcessed2})
        ui::Connect(grid, &ui::ListGrid::Chosen, this, [this] { LoadRequestLog(); });
}

RequestLogPage::~RequestLogPage() = default;

void RequestLogPage::PatientLoaded(const core::ChartPatient& patient)
{
    // The stored patient is replaced before the read, because LoadRequestLog takes the admission
    // number from it.
    m_patient = patient;
    LoadRequestLog();
}

void RequestLogPage::LoadRequestLog()
{
    const hospital::clsRequest requests(m_session.Db());
    const std::pair<ui::ListGrid*, const char*> kinds[] = {
        {m_ui->mshflexProcessed1, hospital::request_kind::Pending},
        {m_ui->mshflexProcessed0, hospital::request_kind::Processed},
        {m_ui->mshflexProcessed2, hospital::request_kind::WithResult}};
    // All three are emptied first, so that a failed read leaves no request that is gone or changed on the screen.
    for (const auto& [grid, kind] : kinds)
        grid->SetRows({});
    for (const auto& [grid, kind] : kinds) {
        // The meter starts anew for each list: three rows give 33, 67 and 100. An empty list skips
        // the loop, so nothing is ever divided by zero.
        const db::Rows rows = requests.GetRequests(m_patient.IdNum, kind);
        // The chart's loading meter runs across the rows of each list.
        for (int position = 1; position <= rows.Count(); ++position)
            emit LoadProgress(qRound(position * 100.0 / rows.Count()));
        grid->SetRows(rows);
        // A grid with rows can always be scrolled and chosen from.
        grid->setEnabled(grid->RowCount() > 0);
    }
}

void RequestLogPage::CancelRequest(const db::Row& row)
{
    const QString department = row.Text("Dept");
    // At this one site a laboratory request is not cancelled from here: the user is told to call,
    // and the grids stay as they are. Its other departments' requests go on to the question.
    if (m_session.Hospital().ClientName == "ZELQA" && department == "LB")
        return ui::Show(
            this, base::Information("Unable to Cancel Request, please call Laboratory department to cancel Request",
                                    "Message"));
    // A refusal still reads the lists again, while a user who is not validated below leaves them
    // untouched.
    if (!ui::Confirm(this, base::Question("Are you sure you want to Cancel this request?")))
        return LoadRequestLog();
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;
    try {
        // The braces fill PendingRequest by position: Code, Dept, RequestedAt, ResultBy. All four
        // are texts, so a swapped pair would still compile. The cancellation is recorded under the
        // user just validated, not the session's.
        RequestPoster(m_session).Cancel(
            m_patient, {row.Text("Code"), department, row.Text("REQUEST DATE/TIME"), row.Text("RESULT BY")},
            user->UserID);
    } catch (const base::Error& failure) {
        return ui::Show(this, {"Error While Canceling Request  " + failure.Message()});
    }
    // Reached only when the cancellation was committed. This page's lists are read before the
    // signal goes out, so they are current when its receivers run.
    LoadRequestLog();
    emit RequestsSent();
}

void RequestLogPage::PrintReport(int link)
{
    const WardReports reports(m_session.Db());
    // Read once, so that the census is filled for the same day that its report prints, even around
    // midnight.
    const QDateTime now = m_session.Now();
    const QString title = QString(core::AppTitle).trimmed();
    const QString idNum = m_patient.IdNum;
    core::ReportCall call;
    // The numbers are those paired with the buttons in the constructor. Cases 0 to 3 fill their
    // data before the report is shown; 4 and 5 only hand over the admission number. Any other
    // number shows nothing.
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
