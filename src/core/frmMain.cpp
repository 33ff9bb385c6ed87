/*
 * Runs the main window: it shows the box's patient, enables commands by the user's rights and
 * passes each command on to the navigator or a report. State lives in the session, whose signals
 * drive the display, so the code here changes the session and lets BoxChanged, RightsRead and
 * ReceivableEntryChanged update the widgets. The patient commands share one path: check, show the
 * refusal or make the patient current, then open the window. Leaving, by whichever way, only emits
 * Ended.
 */
#include "core/frmMain.h"

#include "core/CommandChecks.h"
#include "core/Reports.h"
#include "core/Session.h"
#include "core/Unit.h"
#include "core/frmDeletePassword.h"
#include "core/frmStandBy.h"
#include "core/frmTrails.h"
#include "core/frmUserSetting.h"
#include "hospital/clsCF4.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmMain.h"

#include <QKeyEvent>

namespace core {

frmMain::frmMain(Session& session, Navigator& navigator)
    : m_ui(std::make_unique<Ui::frmMain>()), m_session(session), m_navigator(navigator)
{
    m_ui->setupUi(this);
    m_ui->workArea->LoadPicture(session.ProgramFolder());
    m_ui->sbStatusBar->addWidget(m_ui->lblUser);
    m_ui->sbStatusBar->addPermanentWidget(m_ui->lblHospital);
    m_ui->lblUser->setText(session.User().EmployeeName);
    m_ui->lblHospital->setText(session.Hospital().HospitalName +
                               (session.IsSample() ? "  (fictional sample data)" : ""));
    // The patient frame stays hidden until ShowBoxPatient gets a selected patient, and the
    // datasheet button until an admission is picked in the list.
    m_ui->fraPat->hide();
    m_ui->cmdDatasheet->hide();
    ui::ShowLabelsAsPlainText(this);

    ConnectButtons();
    ConnectMenus();
    // Installed on the application, the filter sees the events of every widget, including text
    // boxes in child windows added later; eventFilter narrows them down to this window.
    qApp->installEventFilter(this);
    connect(&session, &Session::BoxChanged, this, &frmMain::ShowBoxPatient);
    connect(&session, &Session::RightsRead, this, &frmMain::ApplyUserRights);
    connect(&session, &Session::ReceivableEntryChanged, this, &frmMain::FollowReceivableEntry);
    // This comes after the connections, because the rights arrive through RightsRead and a signal
    // sent earlier would leave the buttons as the form made them.
    session.ApplyUserRights();
}

// Defined here, where Ui::frmMain is a complete type, as the unique_ptr needs in order to delete
// it.
frmMain::~frmMain() = default;

void frmMain::ShowChild(QWidget* child)
{
    m_ui->workArea->ShowChild(child);
}

QWidget* frmMain::ChildArea() const
{
    return m_ui->workArea;
}

void frmMain::PopUpDataEntries(QPoint onScreen)
{
    m_ui->mnuEntries->popup(onScreen);
}

void frmMain::CaptionPostCharge(const QString& caption)
{
    m_ui->cmdPostCharge->setText(caption);
}

void frmMain::closeEvent(QCloseEvent*)
{
    // The event stays accepted, so the window closes; what ending the run involves is left to
    // whoever listens to Ended.
    emit Ended();
}

// On X11 a text box would take Ctrl+E for "end of line", and Result Entry would not open.
bool frmMain::eventFilter(QObject* control, QEvent* event)
{
    // Returning true keeps the ShortcutOverride from the text box, which then cannot claim the
    // key, and the menu's shortcut goes ahead. Everything else returns false and passes on. The
    // type tests come first because the casts after them rely on them.
    return event->type() == QEvent::ShortcutOverride && control->isWidgetType() &&
           static_cast<QWidget*>(control)->window() == this &&
           QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == m_ui->mnuResultEntry->shortcut();
}

void frmMain::ConnectButtons()
{
    const std::tuple<QToolButton*, const char*, ui::Handler> buttons[] = {
        {m_ui->cmdRegister, "register", [this] { Register(); }},
        {m_ui->cmdPatientList, "list",
         [this] {
             // The box is emptied before the list opens, so no command can act on the earlier
             // patient until a new one is picked.
             m_session.ClearBox();
             m_navigator.ShowPatientList();
         }},
        {m_ui->cmdCash, "cash", [this] { AssessCash(); }},
        {m_ui->cmdResultEntry, "nurse", [this] { OpenChart(); }},
        {m_ui->cmdPostCharge, "charge", [this] { PostCharge(); }},
        {m_ui->cmdDatasheet, "datasheet", [this] { PrintDatasheet(); }},
    };
    for (const auto& [button, icon, handler] : buttons) {
        button->setIcon(ui::Icon(icon));
        ui::OnClick(button, handler);
    }
}

void frmMain::ConnectMenus()
{
    // Takes the handler by value and moves it on, so each menu item owns its own.
    const auto on = [this](QAction* item, ui::Handler handler) { ui::OnClick(item, this, std::move(handler)); };
    on(m_ui->mnuLedger, [this] { OpenLedger(); });
    on(m_ui->mnuUserSetting, [this] {
        // The supervisor's password is asked for at every click; passing once opens nothing for
        // later.
        if (PassesSupervisorGate())
            frmUserSetting(this, m_session).exec();
    });
    on(m_ui->mnuExit2, [this] { emit Ended(); });
    on(m_ui->mnuResultEntry, [this] { m_navigator.OpenResults(ResultMode::Entry); });
    on(m_ui->mnuResultInquiry, [this] { m_navigator.OpenResults(ResultMode::Inquiry); });
    on(m_ui->mnuOnHand, [this] { PrintStockOnHand(); });
    on(m_ui->mnuDischargeNotice, [this] { m_navigator.OpenDischargeNotices(); });
    on(m_ui->mnuReportStatus, [this] { m_navigator.OpenAssessmentStatus(); });
    on(m_ui->mnuUserLogs, [this] {
        if (PassesSupervisorGate())
            frmTrails(this, m_session).exec();
    });
    // Whoever unlocks works on: the status bar names them and the buttons follow their rights, which each command
    // checks again. The run's log-in row stays the first user's.
    on(m_ui->mnuLock, [this] {
        // StandBy returning false means nobody unlocked, and the run ends. Otherwise the session's
        // user may be a different one, so the name and the rights below are both refreshed.
        if (!StandBy(this, m_session))
            return emit Ended();
        m_ui->lblUser->setText(m_session.User().EmployeeName);
        m_session.ApplyUserRights();
    });
    on(m_ui->mnuChange, [this] { m_navigator.OpenChargeSlipSequence(); });
    addAction(m_ui->mnuChange); // in no menu: it has its key alone
    on(m_ui->mnuPrevious, [this] { m_navigator.OpenPreviousPatients(); });
    on(m_ui->mnuCF4, [this] { OpenClaimForm(); });

    using Type = ReportChoice::Type;
    // Each menu item is paired with the choice it hands to OpenReportRange, so a new report of a
    // known type needs only a row here.
    const std::pair<QAction*, ReportChoice> reports[] = {
        {m_ui->mnuReportAudit, {Type::Audit, "A"}},
        {m_ui->mnuAuditIn, {Type::Audit, "I"}},
        {m_ui->mnuAuditOut, {Type::Audit, "O"}},
        {m_ui->mnuAuditCash, {Type::Audit, "C"}},
        {m_ui->mnuReportMonthly, {Type::Monthly, "A"}},
        {m_ui->mnuMonthIn, {Type::Monthly, "I"}},
        {m_ui->mnuMonthOut, {Type::Monthly, "O"}},
        {m_ui->mnuMonthCash, {Type::Monthly, "C"}},
        {m_ui->mnuComm, {.ReportType = Type::Commission, .IsModal = true}},
        {m_ui->mnuReportDailyTrans, {Type::DailyTransaction}},
        {m_ui->mnuReportAdjustment, {Type::DailyAdjustment}},
        {m_ui->mnuCensus, {.ReportType = Type::Census, .IsModal = true}},
        {m_ui->mnuLogbook, {Type::Logbook, "L"}},
        {m_ui->mnuSupplies, {.ReportType = Type::StockCard, .StockCardDeptCode = "CS"}},
        {m_ui->mnuMedS, {.ReportType = Type::StockCard, .StockCardDeptCode = "PH"}},
    };
    for (const auto& report : reports)
        on(report.first, [this, choice = report.second] { m_navigator.OpenReportRange(choice); });
}

// Runs at each RightsRead and sets every button from scratch, which also undoes what Register or
// receivable entry had disabled.
void frmMain::ApplyUserRights(const Rights& rights)
{
    m_ui->cmdRegister->setEnabled(rights.Has(Right::Register));
    m_ui->cmdCash->setEnabled(rights.Has(Right::CashAssessment));
    m_ui->cmdResultEntry->setEnabled(rights.Has(Right::NurseActivity));
    m_ui->cmdPostCharge->setEnabled(rights.Has(Right::PostCharge));
    m_ui->mnuMaintenance->setEnabled(rights.Has(Right::Maintenance));
    m_ui->mnuReport->setEnabled(rights.Has(Right::Reports));
    m_ui->mnuLedger->setEnabled(rights.Has(Right::PatientLedger));

    // Their keys would act past a disabled menu.
    m_ui->mnuLock->setEnabled(rights.Has(Right::Maintenance));
    m_ui->mnuChange->setEnabled(rights.Has(Right::Maintenance));

    // The lines above may just have enabled Register and Result Entry again, so the restriction is
    // put back. This relies on the session clearing its flag before it signals the closing;
    // otherwise the buttons would be disabled again at once.
    if (m_session.IsReceivableEntryOpen())
        FollowReceivableEntry(true);
}

// While receivable entry is open, only its patients are worked on. When it closes, the user's rights hold again.
void frmMain::FollowReceivableEntry(bool isOpen)
{
    if (!isOpen) {
        // The patient list depends on no right, so ApplyUserRights would not enable it; the other
        // two buttons come back through the rights.
        m_ui->cmdPatientList->setEnabled(true);
        return m_session.ApplyUserRights();
    }
    // Post Charge is left out, since late charges are posted with it while receivable entry is
    // open.
    for (QToolButton* button : {m_ui->cmdPatientList, m_ui->cmdRegister, m_ui->cmdResultEntry})
        button->setEnabled(false);
}

void frmMain::ShowBoxPatient()
{
    const Patient& patient = m_session.BoxPatient();
    ui::ShowText(m_ui->txtPatName, patient.Name);
    m_ui->txtHospNum->setText(patient.HospNum);
    m_ui->txtIDNum->setText(patient.IdNum);
    m_ui->txtPatInOut->setText(LetterOf(patient.Type));
    m_ui->lblStatus->setText(patient.Status);
    // Once shown, the frame stays: clearing the box empties the fields but does not hide them.
    if (patient.IsSelected())
        m_ui->fraPat->show();
    // Visibility follows the admission picked in the list, not the box, so a patient put there
    // another way does not bring the button up.
    m_ui->cmdDatasheet->setHidden(m_session.SelectedListIdNum().isEmpty());
}

void frmMain::Register()
{
    m_navigator.OpenPatientSearch();
    // These stay disabled until rights are next applied, as after an unlock.
    for (QToolButton* button : {m_ui->cmdCash, m_ui->cmdPostCharge, m_ui->cmdResultEntry})
        button->setEnabled(false);
}

void frmMain::AssessCash()
{
    const CommandChecks checks(m_session);
    // The button's state goes into the check, so that a command disabled by rights or by Register
    // can be refused there as well.
    if (const auto refusal = checks.CashAssessment(m_ui->cmdCash->isEnabled()))
        return ui::Show(this, *refusal);
    m_session.SetCurrentPatient(checks.WorkPatient());
    m_navigator.OpenAssessment(checks.WorkPatient());
}

void frmMain::OpenChart()
{
    const CommandChecks checks(m_session);
    if (const auto refusal = checks.NurseActivity(m_ui->cmdResultEntry->isEnabled()))
        return ui::Show(this, *refusal);
    m_session.SetCurrentPatient(checks.WorkPatient());
    m_navigator.OpenChart(checks.WorkPatient());
}

void frmMain::PostCharge()
{
    const CommandChecks checks(m_session);
    if (const auto refusal = checks.PostCharge(m_ui->cmdPostCharge->isEnabled()))
        return ui::Show(this, *refusal);
    // One copy is taken before the current patient changes, so the session and the charge window
    // get the same patient. It comes from ChargePatient, not from WorkPatient as in the other two
    // commands.
    const Patient patient = checks.ChargePatient();
    m_session.SetCurrentPatient(patient);
    m_navigator.OpenCharge(patient);
}

void frmMain::PrintDatasheet()
{
    // The datasheet is for the box's patient, and an admitted patient's number is turned away
    // before any report opens.
    const QString idNum = m_session.BoxPatient().IdNum.trimmed();
    if (IsInPatientNumber(idNum))
        return ui::Show(this, base::Information("Unable to print datasheet admitted patient", "Message"));
    const HospitalRecord& hospital = m_session.Hospital();
    ShowReport(this, m_session,
               {.How = Opener::OpenHemoReport,
                .Template = "DataSheet.rpt",
                .Values = {idNum, hospital.HospitalName, hospital.HospitalAddress},
                .Caption = "Print DataSheet"});
}

void frmMain::PrintStockOnHand()
{
    const HospitalRecord& hospital = m_session.Hospital();
    // No opener is named here, so the report request's default is used, unlike the datasheet.
    ShowReport(this, m_session,
               {.Template = "StockCardReportSummary.rpt",
                .Values = {hospital.HospitalName, hospital.HospitalAddress},
                .Caption = "Stocks On Hand Report",
                .ShowGroupTree = true});
}

void frmMain::OpenLedger()
{
    // The ledger and the claim form follow the current patient, which can differ from the one in
    // the box after a window such as the previous patients has set another.
    const Patient patient = m_session.CurrentPatient();
    if (!patient.IsSelected())
        return ui::Show(this, base::Information("Please Select a Patient to Edit Registration!", "Message"));
    m_navigator.OpenLedger(patient);
}

void frmMain::OpenClaimForm()
{
    const Patient& patient = m_session.CurrentPatient();
    const hospital::clsCF4 claim{patient.IdNum, patient.HospNum, DeptCode,
                                 "PhilHealth CF4 Entries  -  ( " + patient.IdNum + " )"};
    claim.ShowEntry(this, m_session.Db());
}

bool frmMain::PassesSupervisorGate()
{
    // A wrong password is answered inside the dialog, so "Access denied" appears only when the
    // dialog is left without the right one.
    if (AskSupervisorPassword(this, m_session))
        return true;
    ui::Show(this, base::Critical("Access denied"));
    return false;
}

} // namespace core
