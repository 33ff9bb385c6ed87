/*
 * Runs the window in which slip after slip is posted for one patient. The entry panel takes the
 * lines, the charges panel lists what is posted, and SlipCommands does the saving, reaching back
 * through the two panels and the callbacks Heading and StartNewSlip. The constructor sets up both
 * panels and connects their signals before it starts the first slip, which already uses them.
 */
#include "charging/frmCharge.h"

#include "charging/HeadingStore.h"
#include "core/UserLog.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmCharge.h"

namespace charging {
namespace {

// Lays out the form within the initializer list, because the doctor fields and the commands take
// its widgets. For this m_ui must stay declared before them, as members are initialized in the
// order of their declaration.
std::unique_ptr<Ui::frmCharge> LayOut(QDialog* window)
{
    auto form = std::make_unique<Ui::frmCharge>();
    form->setupUi(window);
    return form;
}

} // namespace

// The callbacks capture a window that is still being built. That holds because SlipCommands only
// stores them when it is constructed.
frmCharge::frmCharge(QWidget* parent, core::Session& session, core::Patient patient)
    : Dialog(parent), m_ui(LayOut(this)), m_session(session), m_patient(std::move(patient)),
      m_doctor(session.Db(), {m_ui->txtDoctorID, m_ui->txtDoctor, m_ui->cmdDoctor}, m_ui->pnlEntry),
      m_secondDoctor(session.Db(), {m_ui->txtDoctorID2, m_ui->txtDoctor2, m_ui->cmdDoctor2}, m_ui->pnlEntry),
      m_commands(session,
                 {*m_ui->pnlEntry, *m_ui->pnlCharges, [this] { return Heading(); }, [this] { StartNewSlip(); }})
{
    // Escape rejects a Qt dialog by default; here it has a use of its own on the charges panel,
    // further down.
    IgnoreEscape();
    // Late charges, while the list of patients for receivable entry is open; the main window keeps to them meanwhile.
    if (session.IsReceivableEntryOpen())
        setWindowTitle("Receivable Entry");
    m_ui->txtPxName->setText(m_patient.Name);
    m_ui->txtHospNum->setText(m_patient.HospNum);
    m_ui->txtIDnum->setText(m_patient.IdNum);

    m_ui->pnlEntry->SetUp(session);
    m_ui->pnlCharges->SetUp(session, [this] { return Heading(); });
    connect(m_ui->pnlEntry, &EntryPanel::Entered, m_ui->pnlCharges, &ChargesPanel::HideOptions);
    connect(m_ui->pnlCharges, &ChargesPanel::SlipTotalChanged, m_ui->pnlEntry, &EntryPanel::ShowTotal);
    ui::OnKey(m_ui->pnlCharges, Qt::Key_Escape, [this] { m_ui->pnlEntry->setFocus(); });
    ConnectCommandBar();
    ConnectOlderCommands();

    StartNewSlip();
    core::UserLog(session).Update_LogFile(OpenRemark);
}

// Defined here, where Ui::frmCharge is complete, as the unique_ptr needs that to delete it.
frmCharge::~frmCharge() = default;

// Accepting and rejecting both come through here, so the exit is logged whichever way the window
// closes.
void frmCharge::done(int result)
{
    ui::Guard(this, [this] { core::UserLog(m_session).Remark("Exit program;"); });
    Dialog::done(result);
}

void frmCharge::ConnectCommandBar()
{
    ui::OnClick(m_ui->vkcmdHelpCode, [this] { m_ui->pnlEntry->ToggleDepartmentCodes(); });
    ui::OnClick(m_ui->vkbtnHemoPckge, [this] { m_ui->pnlEntry->PickPackage(packages::EntryMode::Charge); });
    ui::OnClick(m_ui->vkCommand1_5, [this] { m_commands.PrintSave(); });
    ui::OnClick(m_ui->vkCommand1_0, [this] { m_commands.Save(); });
    ui::OnClick(m_ui->vkCommand1_8, [this] {
        m_ui->pnlEntry->DeleteLine("Confirmation", "Notification");
        m_ui->pnlCharges->LoadCancelChargesRight();
    });
    ui::OnClick(m_ui->vkCommand1_3, [this] {
        m_ui->pnlCharges->ListEverything();
        m_ui->pnlCharges->LoadCancelChargesRight();
    });
    ui::OnClick(m_ui->vkCommand1_2, [this] {
        Exit("Hemo Dialysis Module");
        // Still visible means that the user chose to stay; after a close there is nothing to
        // refresh.
        if (isVisible())
            m_ui->pnlCharges->LoadCancelChargesRight();
    });
}

// These have keys, but no buttons.
void frmCharge::ConnectOlderCommands()
{
    const std::pair<QAction*, ui::Handler> commands[] = {
        {m_ui->Command1_0, [this] { m_commands.OlderSave(); }},
        {m_ui->Command1_5, [this] { m_commands.OlderPrintSave(); }},
        {m_ui->Command1_8, [this] { m_ui->pnlEntry->DeleteLine("MESSAGE", "MESSAGE"); }},
        {m_ui->Command1_1, [this] { m_ui->pnlEntry->ClearLine(); }},
        {m_ui->Command1_3, [this] { m_ui->pnlCharges->Get_Charges(); }},
        {m_ui->Command1_2, [this] { Exit("OPD Registration System"); }},
        {m_ui->cmdOption_0, [this] { m_ui->pnlCharges->ReprintUnlabelled(); }}};
    for (const auto& [action, handler] : commands) {
        // A key held down would otherwise trigger the command again and again, and some of these
        // save.
        action->setAutoRepeat(false);
        // Without a button, an action's shortcut works only once the action belongs to the window.
        addAction(action);
        ui::OnClick(action, this, handler);
    }
}

ChargeSlip frmCharge::Heading() const
{
    return {m_patient, m_doctor.Value(), m_secondDoctor.Value().Code};
}

// The second doctor stays from slip to slip.
void frmCharge::StartNewSlip()
{
    // The panels are cleared before the database is asked for anything. Should a query below fail
    // after a save, the lines just posted are no longer in the grid to be posted twice.
    m_ui->pnlEntry->StartSlip(m_patient);
    m_ui->pnlCharges->Reset();

    const HeadingStore store(m_session.Db());
    m_session.ApplyUserRights();
    m_ui->fmSenior->setVisible(store.CheckSeniorCitizen(m_patient.HospNum));
    m_doctor.Set(store.DefaultDoctor(m_patient));
    m_ui->pnlEntry->LoadChargingCodes();
    // Heading passes m_patient on, so the next slip carries the room as read here.
    m_patient.RoomID = store.LoadPatientRoom(m_patient);
    m_ui->pnlCharges->LoadSettings();
    m_ui->pnlCharges->LoadCancelChargesRight();
}

void frmCharge::Exit(const QString& title)
{
    // Rejecting leads to done, which logs the exit.
    if (ui::Confirm(this, base::Question("Are you sure to close this program?", title), ui::Answers::OkCancel))
        reject();
}

} // namespace charging
