/*
 * Runs the chart window of one patient: a header, up to three request pages made by the navigator,
 * and four panels of its own, each on a tab. The window holds the patient that was read and passes
 * copies to the panels, so a new reading has to be handed to each of them. Changing tabs brings
 * the shown one up to date, and F5 to F11 start the actions named in the status bar. Pages may be
 * missing, so the code tests for null before using one.
 */
#include "chart/frmFinal.h"

#include "base/Dates.h"
#include "chart/frmPostDiet.h"
#include "core/Navigator.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmHBPS.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui/PickDialog.h"
#include "ui/WaitCursor.h"
#include "ui_frmFinal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace chart {
namespace {

// These are labels and nothing more; the keys act in HandleFunctionKey, and the two must be kept
// in step.
constexpr std::array StatusPanels{"F5 - Next Patient",         "F6 - Pharmacy Request", "F7 - CSR Request",
                                  "F8 - Discharge/Transfer",   "F9 - Processing Sheet", "F10 - ICD 10",
                                  "F11 - Statement of Account"};

// The order is that of the first three entries of m_tabs, since MakePages uses one index for the
// kind, the tab and the page.
constexpr std::array PageKinds{core::ChartPageKind::SendRequests, core::ChartPageKind::RequestLog,
                               core::ChartPageKind::Results};

// "02:05PM", as the statement of account prints times.
QString ShortTime(const QDateTime& moment)
{
    // The C locale keeps the AM or PM text the same whatever language the machine is set to. An
    // invalid moment gives an empty text.
    return moment.isValid() ? QLocale::c().toString(moment.time(), "hh:mmAP") : QString();
}

QString Day(const QDateTime& moment)
{
    return moment.isValid() ? base::FormatDate(moment.date()) : QString();
}

} // namespace

// The steps depend on one another: the account is read first because ReadPatient takes it, and the
// panels get their session in ConnectPanels before they are refreshed or loaded. The pages are
// told of the patient last, under the meter.
frmFinal::frmFinal(QWidget* parent, core::Session& session, core::Navigator& navigator, const core::Patient& patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmFinal>()), m_session(session), m_navigator(navigator),
      m_store(session.Db())
{
    m_ui->setupUi(this);
    // The loading meter lies over the tabs while it is shown and takes no room of the window.
    layout()->removeWidget(m_ui->pctMeter);
    // The window is left through Exit with its question, so Escape and the close button of the
    // title bar are turned off.
    IgnoreEscape();
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The order must be that of ChartTab, as ShowTab and TabAt cast between the enum and the index
    // in this array.
    m_tabs = {m_ui->tabRequests, m_ui->tabRequestLog, m_ui->tabResults,  m_ui->tabVitalSigns,
              m_ui->tabProfile,  m_ui->tabClinical,   m_ui->tabMedicines};
    for (const char* text : StatusPanels) {
        auto* panel = new QLabel(text, m_ui->StatusBar1);
        panel->setToolTip(text);
        m_ui->StatusBar1->addWidget(panel, 1);
    }

    resize(1340, 720);
    const ui::WaitCursor wait;
    m_account = m_store.AccountName(patient.IdNum);
    m_patient = m_store.ReadPatient(patient.IdNum, patient.HospNum, m_account);
    m_ui->frame3->ShowPatient(m_patient);
    if (m_account)
        m_ui->frame3->ShowAccount(*m_account);

    MakePages();
    ConnectPanels();
    m_ui->pnlProfile->ShowHistory(m_patient);
    m_ui->pnlVitalSigns->Refresh();
    m_ui->pnlProfile->Load();
    m_ui->pnlClinical->Load();

    TellPagesOfPatient();

    // The signal is connected after the first tab is chosen, so that opening the window does not
    // load again what was just read. Without the page for sending requests the chart opens on the
    // vital signs.
    ShowTab(m_pages[0] ? ChartTab::SendRequests : ChartTab::VitalSigns);
    ui::Connect(m_ui->tabSSTab1, &QTabWidget::currentChanged, this, [this](int index) { TabShown(index); });
}

frmFinal::~frmFinal() = default;

// The navigator may return no page for a kind; its tab is then taken out and its place in m_pages
// stays null.
void frmFinal::MakePages()
{
    for (size_t i = 0; i < PageKinds.size(); ++i) {
        QWidget* tab = m_tabs[i];
        core::ChartPage* page = m_navigator.MakeChartPage(PageKinds[i], tab, m_patient);
        m_pages[i] = page;
        if (!page) {
            // removeTab does not delete the widget, so the pointer in m_tabs stays valid. It is
            // hidden so that it does not show outside the tabs.
            m_ui->tabSSTab1->removeTab(m_ui->tabSSTab1->indexOf(tab));
            tab->hide();
            continue;
        }
        tab->layout()->addWidget(page);
        ui::Connect(page, &core::ChartPage::ExitRequested, this, [this] { Exit(); });
        // The page passes itself along, so the others are told and it is not told of its own
        // requests.
        ui::Connect(page, &core::ChartPage::RequestsSent, this, [this, page] { TellPagesOfRequests(page); });
        connect(page, &core::ChartPage::LoadProgress, m_ui->ProgressBarMeter, &QProgressBar::setValue);
    }
}

// Gives the panels the session and their first copy of the patient, and leads their exits to the
// same question.
void frmFinal::ConnectPanels()
{
    m_ui->pnlVitalSigns->SetUp(m_session, m_patient);
    m_ui->pnlProfile->SetUp(m_session, m_patient);
    m_ui->pnlClinical->SetUp(m_session, m_patient);
    m_ui->pnlMedicines->SetUp(m_session, m_patient);
    ui::Connect(m_ui->pnlVitalSigns, &VitalSignsPanel::ExitRequested, this, [this] { Exit(); });
    ui::Connect(m_ui->pnlProfile, &ProfilePanel::ExitRequested, this, [this] { Exit(); });
    ui::Connect(m_ui->pnlClinical, &ConfinementPanel::ExitRequested, this, [this] { Exit(); });
    ui::Connect(m_ui->pnlClinical, &ConfinementPanel::SummaryComposed, this, [this] { ShowSummaryReload(); });
    ui::Connect(m_ui->pnlMedicines, &MedicinesPanel::ExitRequested, this, [this] { Exit(); });
}

// F5: the header again, for the numbers that it shows; the pages below are told, the panels are not reloaded.
void frmFinal::LoadPatientHeader()
{
    const ui::WaitCursor wait;
    // The account is the one read when the window opened; it is not read again here.
    m_patient = m_store.ReadPatient(m_patient.IdNum, m_patient.HospNum, m_account);
    m_ui->frame3->ShowPatient(m_patient);
    m_ui->pnlProfile->ShowHistory(m_patient);
    // The panels hold copies, and without these calls they would go on reading and saving with the
    // former patient data.
    m_ui->pnlVitalSigns->SetPatient(m_patient);
    m_ui->pnlProfile->SetPatient(m_patient);
    m_ui->pnlClinical->SetPatient(m_patient);
    m_ui->pnlMedicines->SetPatient(m_patient);
    TellPagesOfPatient();
}

// After a summary, a visit's header is read again as the summary leaves it, its room "ER/OPD".
void frmFinal::ShowSummaryReload()
{
    if (m_patient.IsInPatient())
        return;
    // The visit is a local copy, so the room "ER/OPD" shows in the header but does not reach
    // m_patient, the panels or the statement of account.
    core::ChartPatient visit = m_store.ReadPatient(m_patient.IdNum, m_patient.HospNum, m_account);
    // Without a valid admission date the header is left as it was.
    if (!visit.AdmissionDate.isValid())
        return;
    visit.RoomID = "ER/OPD";
    m_ui->frame3->ShowPatient(visit);
    m_ui->pnlProfile->ShowHistory(visit);
}

// The pages read the patient under the loading meter.
void frmFinal::TellPagesOfPatient()
{
    QFrame* meter = m_ui->pctMeter;
    // The meter is 420 wide, or as wide as the window if that is narrower, and is centred on the
    // tabs by taking half its size from their centre.
    const QSize size(std::min(420, width()), meter->sizeHint().height());
    meter->setGeometry(QRect(m_ui->tabSSTab1->geometry().center() - QPoint(size.width() / 2, size.height() / 2), size));
    meter->raise();
    m_ui->lblMeter->setEnabled(true);
    m_ui->ProgressBarMeter->setValue(0);
    meter->show();
    // The loop below keeps the event loop from running, so the meter has to be painted now; show
    // alone would leave the painting until the work is done.
    meter->repaint();
    for (core::ChartPage* page : m_pages) {
        if (page)
            page->PatientLoaded(m_patient);
    }
    meter->hide();
}

// Goes by the widget, because taking out a tab shifts the indexes: without the request log, index
// 1 is the results page, which is entry 2 of m_tabs. An index without a widget gives no tab.
std::optional<ChartTab> frmFinal::TabAt(int index) const
{
    const QWidget* page = m_ui->tabSSTab1->widget(index);
    for (size_t tab = 0; tab < m_tabs.size(); ++tab) {
        if (m_tabs[tab] == page)
            return static_cast<ChartTab>(tab);
    }
    return std::nullopt;
}

// The size check keeps the panels' tabs, which come after the pages in m_tabs, from being looked
// up in m_pages.
void frmFinal::ShowTab(ChartTab tab)
{
    m_ui->tabSSTab1->setCurrentWidget(m_tabs[static_cast<size_t>(tab)]);
    // The focus goes where the work is, never into the header, whose status box takes typing.
    if (tab == ChartTab::VitalSigns)
        m_ui->pnlVitalSigns->FocusBloodPressure();
    else if (static_cast<size_t>(tab) < m_pages.size() && m_pages[static_cast<size_t>(tab)])
        m_pages[static_cast<size_t>(tab)]->setFocus();
}

// The vital signs and the profile are read again whenever their tabs are shown, so ticks and texts
// of a profile not yet saved are replaced by the stored ones.
void frmFinal::TabShown(int index)
{
    const auto tab = TabAt(index);
    if (!tab)
        return;
    switch (*tab) {
    case ChartTab::SendRequests:
    case ChartTab::RequestLog:
    case ChartTab::Results:
        if (core::ChartPage* page = m_pages[static_cast<size_t>(*tab)])
            page->TabShown();
        break;
    case ChartTab::VitalSigns:
        m_ui->pnlVitalSigns->Refresh();
        m_ui->pnlVitalSigns->FocusBloodPressure();
        break;
    case ChartTab::Profile:
        m_ui->pnlProfile->Load();
        break;
    case ChartTab::ClinicalSummary:
        // The flag is cleared after the load, so the summary is not read again each time its tab
        // is shown.
        if (m_confinementPending) {
            m_ui->pnlClinical->Load();
            m_confinementPending = false;
        }
        break;
    case ChartTab::Medicines:
        m_ui->pnlMedicines->Fill();
        break;
    }
}

void frmFinal::TellPagesOfRequests(const core::ChartPage* from)
{
    for (core::ChartPage* page : m_pages) {
        if (page && page != from)
            page->RequestsChanged();
    }
}

// Answering no leaves everything open; otherwise the patient search is closed together with the
// chart.
void frmFinal::Exit()
{
    if (!ui::Confirm(this, base::Question("Do you want to cancel?", "Message")))
        return;
    m_navigator.ClosePatientSearch();
    accept();
}

void frmFinal::keyPressEvent(QKeyEvent* event)
{
    // The codes of F5 to F11 follow one another in Qt, so a range test covers them. These keys end
    // here and are not passed to the base class.
    if (event->key() >= Qt::Key_F5 && event->key() <= Qt::Key_F11) {
        const int key = event->key();
        ui::Guard(this, [this, key] { HandleFunctionKey(key); });
        return;
    }
    Dialog::keyPressEvent(event);
}

void frmFinal::HandleFunctionKey(int key)
{
    switch (key) {
    case Qt::Key_F5:
        return LoadPatientHeader();
    case Qt::Key_F6:
    case Qt::Key_F7:
        // The pages are told when request entry returns, whether or not anything was requested, as
        // no result is looked at.
        m_navigator.OpenRequestEntry(
            key == Qt::Key_F6 ? core::SupplySource::Pharmacy : core::SupplySource::CentralSupply, this, m_patient);
        return TellPagesOfRequests();
    case Qt::Key_F8:
        return OpenDischargeMenu();
    case Qt::Key_F9:
        return OpenProcessingSheet();
    case Qt::Key_F10:
        return SearchICD10();
    case Qt::Key_F11:
        return PrintStatementOfAccount();
    default:
        return;
    }
}

// The chart waits until the menu is closed and does not read the patient again afterwards; F5 does
// that.
void frmFinal::OpenDischargeMenu()
{
    patients::frmDischargeMenu(this, m_session, m_patient.AsPatient()).exec();
}

void frmFinal::OpenProcessingSheet()
{
    patients::frmHBPS(this, m_session, m_patient.AsPatient()).exec();
}

// Only a look-up: the code chosen is not used.
void frmFinal::SearchICD10()
{
    // The search runs against the database with the text typed, through the store.
    ui::Pick(this, {.Name = "frmICDSearch",
                    .Title = "ICD 10",
                    .Columns = {{"Code", "Code", 90}, {"Diagnosis", "Description"}},
                    .Search = [this](const QString& text) { return m_store.FindICD10(text); },
                    .SearchBox = ui::PickList::Box::AsTyped});
}

void frmFinal::PrintStatementOfAccount()
{
    // Read before the report is put together, as the subreport for the medical fee takes the bill
    // as its second value.
    const double bill = m_store.HospitalBill(m_patient.IdNum);
    core::ShowReport(
        this, m_session,
        {.How = core::Opener::OpenBillingReport,
         .Template = "StatementOfAccountPatientsLedger.rpt",
         .Values = {m_patient.IdNum, m_session.Hospital().HospitalAddress, m_patient.Name, m_patient.Address,
                    m_patient.AccountNumber, m_patient.AccountName, m_patient.HospNum, Day(m_patient.AdmissionDate),
                    Day(m_patient.DischargeDate), m_patient.RoomID, QString(), ShortTime(m_patient.AdmissionDate),
                    ShortTime(m_patient.DischargeDate)},
         .Caption = "StatementOfAccountPatientsLedger",
         .BillingSubreports = {{"HospitalBill", {m_patient.IdNum}}, {"MedicalFee", {m_patient.IdNum, bill}}}});
}

// Without a diet from the dialog nothing changes. A new one goes into m_patient and the header
// directly, with no new reading of the patient; the copies held by the panels keep the former diet
// until F5.
void frmFinal::PostNewDiet()
{
    if (const auto diet = PostDiet(this, m_session, m_patient)) {
        m_patient.Diet = *diet;
        m_ui->frame3->ShowDiet(*diet);
    }
}

} // namespace chart
