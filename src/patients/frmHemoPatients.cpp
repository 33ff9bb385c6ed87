/*
 * Lists the registered patients that match the search boxes and runs the commands on them: edit,
 * receivables, revoke and discharge. Choosing a row passes its patient to the session, whose
 * BoxChanged signal comes back to highlight the row; the commands then work on the session's box
 * patient rather than on the row itself. Searches run on request and on a timer, and each load
 * first checks that the box patient is still registered. Rights are read again before editing,
 * revoking or opening receivables.
 */
#include "patients/frmHemoPatients.h"

#include "core/Accounts.h"
#include "core/UserLog.h"
#include "core/frmUserValidation.h"
#include "patients/Revocation.h"
#include "patients/Selection.h"
#include "patients/frmDischargeMenu.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmHemoPatients.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>

namespace patients {
namespace {

using core::Right;

// The list is searched again five minutes after the last search. If a dialog is open at that
// moment, the next try comes a minute later.
constexpr std::chrono::minutes SearchPeriod{5};
constexpr std::chrono::minutes RetryPeriod{1};

base::Notice Unauthorized()
{
    return base::Question("Unauthorized user", "Information");
}

} // namespace

frmHemoPatients::frmHemoPatients(core::Session& session, core::Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmHemoPatients>()), m_session(session), m_navigator(navigator),
      m_store(session.Db()), m_nextSearch(this)
{
    m_ui->setupUi(this);
    // Focus given to this widget lands in the last name box, which is what the Clear command
    // relies on.
    setFocusProxy(m_ui->fraSearch->LastNameBox());
    m_ui->fraSearch->SetLastNameCaption("Enter Las&tname ");
    // Set once from the flags; ApplyListRights does not change this button. The edit button is
    // only provisional here, since ApplyListRights also asks for the user's right.
    m_ui->lblDischarge->setVisible(core::LoadHemoFlags(session.Db()).AllowToDischargePatients);
    m_ui->lblEdit->setVisible(session.Kidney().AllowRegisterPatient);
    SetUpList();

    const std::pair<QPushButton*, ui::Handler> commands[] = {
        {m_ui->vkcmdSearch, [this] { Search(); }},
        {m_ui->vkCmdClear,
         [this] {
             m_ui->fraSearch->Clear();
             setFocus();
         }},
        {m_ui->lblEdit, [this] { EditRegistration(); }},
        {m_ui->lblReceivableEntry, [this] { OpenReceivables(); }},
        {m_ui->lblRevoke, [this] { Revoke(); }},
        {m_ui->lblDischarge, [this] { Discharge(); }},
    };
    for (const auto& [button, handler] : commands) {
        ui::OnClick(button, handler);
        // A QPushButton answers Space by itself, but Enter only as a dialog's default button, so
        // Enter is tied to the same handler.
        ui::OnEnter(button, handler);
    }
    ui::Connect(m_ui->fraSearch, &SearchBoxes::EnterPressed, this, [this] { Search(); });
    ui::Connect(&session, &core::Session::BoxChanged, this, [this] { HighlightBoxPatient(); });
    ui::Connect(&session, &core::Session::RightsRead, this, [this] { ApplyListRights(); });
    // Loads without restarting the timer, unlike Search.
    ui::Connect(&session, &core::Session::RegistrationEnded, this, [this] { Load(m_ui->fraSearch->Typed()); });
    ui::Connect(&m_nextSearch, &QTimer::timeout, this, [this] { SearchWhenIdle(); });
    m_nextSearch.setObjectName("Timer1");
    Search();
}

frmHemoPatients::~frmHemoPatients() = default;

void frmHemoPatients::SetUpList()
{
    ui::ListGrid* list = m_ui->ListView1;
    list->SetColumns({{"Hospital #", "Hospital #", 95},
                      {"Admission #", "Admission #", 105},
                      {"Patient Name", "Patient Name"},
                      {"Admission Date", "Admission Date", 165},
                      {"Discharge Date", "Discharged Date", 130},
                      {"Billing Date", "Billing Date", 165},
                      {"Patient Type", "Patient Type", 100}});
    list->SetSorting(ui::ListGrid::Sorting::ByText);
    list->SetEmptyText("No registered patient matches the search.");
    m_ui->fraSearch->LeadTo(list);

    // Clicking the highlighted row again makes its patient current again, after the previous patients' window.
    const auto select = [this](const db::Row& row) { Select(row); };
    ui::Connect(list, &ui::ListGrid::CurrentRowChanged, this, select);
    ui::Connect(list, &ui::ListGrid::Chosen, this, select);
    ui::Connect(list, &ui::ListGrid::clicked, this,
                [this, list](const QModelIndex& cell) { Select(list->RowAt(cell.row())); });
    // Sorting moves the current row to another position, so its number has to be shown afresh.
    ui::Connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { ShowRecordNumber(); });

    // The right button opens the data entries for the row under the pointer, which need not be the
    // current one. PopUpDataEntries selects that row itself.
    ui::OnEvent(list->viewport(), QEvent::MouseButtonPress, [this, list](QEvent* event) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::RightButton)
            return false;
        PopUpDataEntries(list->indexAt(press->pos()), press->pos());
        return true;
    });
    ui::OnEvent(list, QEvent::ContextMenu, [this, list](QEvent* event) {
        // Only the keyboard's request is served here. The mouse has had its menu on the press, and
        // would otherwise get a second one. The menu opens under the Admission # cell, column 1,
        // of the current row.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
            const QModelIndex cell = list->model()->index(list->CurrentPosition(), 1);
            PopUpDataEntries(cell, list->visualRect(cell).bottomLeft());
        }
        return true;
    });
}

void frmHemoPatients::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, as when a minimized window is restored. The
    // rights are read only when the program itself shows the widget.
    if (!event->spontaneous())
        ui::Guard(this, [this] { ApplyListRights(); });
}

void frmHemoPatients::Search()
{
    // Started before the load, so that a failed load still leaves the next search scheduled. It
    // also counts the five minutes from this search.
    m_nextSearch.start(SearchPeriod);
    Load(m_ui->fraSearch->Typed());
}

// Not behind a dialog: a failure's message would break into whatever is being typed there.
void frmHemoPatients::SearchWhenIdle()
{
    // With a dialog open from minute 4 to 7:30, the tries at 5, 6 and 7 are put off, the one at 8
    // searches, and the next is due at 13.
    if (QApplication::activeModalWidget())
        m_nextSearch.start(RetryPeriod);
    else
        Search();
}

void frmHemoPatients::Load(const Criteria& criteria)
{
    const ui::WaitCursor wait;
    // Hides the searching notice on every way out, exceptions included.
    const auto loading = qScopeGuard([this] { m_ui->fraLoad->hide(); });
    m_ui->fraLoad->show();
    // Paints at once, because the load keeps the event loop from doing so.
    m_ui->fraList->repaint();

    // Comes before the rows are highlighted, so that a patient who is no longer registered is not
    // marked as the box patient.
    DropUnregisteredBoxPatient();
    m_ui->ListView1->RefreshRows(m_store.LoadHemoPatientList(criteria));
    m_ui->lblRecordTotal->setText(QString("Out of   %1").arg(m_ui->ListView1->RowCount()));
    HighlightBoxPatient();

    // The box must not go on showing an open account beside a row that billing has closed since. Behind the
    // searching window the box is that window's, and a search on the timer leaves it alone.
    const auto row = m_ui->ListView1->CurrentRow();
    if (row && isVisible() && m_session.CurrentPatient().IdNum == m_session.BoxPatient().IdNum)
        Select(*row);
}

// Revoked in the registration window or at another workstation, say: the next charge must not go onto that
// registration.
void frmHemoPatients::DropUnregisteredBoxPatient()
{
    // Behind the searching window the box holds patients who are yet to be registered.
    const core::Patient& patient = m_session.BoxPatient();
    if (isVisible() && patient.IsSelected() &&
        !core::Accounts(m_session.Db()).IsActiveHemoPatient(patient.HospNum, patient.IdNum))
        m_session.ClearBox();
}

void frmHemoPatients::Select(const db::Row& row)
{
    SelectPatient(m_session, PatientOfRow(row, InOrOut(row.Text("Patient Type"))), From::RegisteredList);
}

void frmHemoPatients::HighlightBoxPatient()
{
    ui::ListGrid* list = m_ui->ListView1;
    const core::Patient& patient = m_session.BoxPatient();
    list->Highlight([&](const db::Row& row) {
        // Both numbers must agree, and a box without a patient matches no row.
        return patient.IsSelected() && row.Text("Admission #") == patient.IdNum &&
               row.Text("Hospital #") == patient.HospNum;
    });
    ShowRecordNumber();
}

void frmHemoPatients::ShowRecordNumber()
{
    // Positions count from 0, so the first row is shown as record 1.
    m_ui->LblRecNo->setNum(m_ui->ListView1->CurrentPosition() + 1);
}

void frmHemoPatients::PopUpDataEntries(const QModelIndex& cell, QPoint inList)
{
    if (!cell.isValid())
        return;
    Select(m_ui->ListView1->RowAt(cell.row()));
    // The menu works on the session's current patient, so it opens only if the selection has left
    // one with an admission number.
    if (!m_session.CurrentPatient().IdNum.isEmpty())
        m_navigator.PopUpDataEntries(m_ui->ListView1->viewport()->mapToGlobal(inList));
}

// Sets the buttons by the user's rights and returns those rights for the caller to test. If no
// rights row can be read, the buttons stay as they were and the caller gets a default Rights.
core::Rights frmHemoPatients::ApplyListRights()
{
    const auto rights = m_session.ReadRightsRow();
    if (!rights)
        return {};
    m_ui->lblEdit->setVisible(m_session.Kidney().AllowRegisterPatient && rights->Has(Right::EditRegister));
    m_ui->lblReceivableEntry->setVisible(rights->Has(Right::ReceivableEntry));
    m_ui->lblRevoke->setVisible(rights->Has(Right::RevokeRegister));
    // Hides the frame when none of its buttons is left. isHidden() tells a button's own state;
    // isVisible() would be false for each button in a hidden frame, and the frame could never come
    // back.
    m_ui->fraCommands->setVisible(std::ranges::any_of(m_ui->fraCommands->findChildren<QPushButton*>(),
                                                      [](const QPushButton* command) { return !command->isHidden(); }));
    return *rights;
}

void frmHemoPatients::EditRegistration()
{
    const core::Rights rights = ApplyListRights();
    // A copy, because the box may change while the command runs.
    const core::Patient patient = m_session.BoxPatient();
    m_session.SetCurrentPatient(patient);
    if (!patient.IsSelected())
        return ui::Show(this, base::Information("Please Select a Patient to Edit Registration!", "Message"));
    if (!rights.Has(Right::EditRegister))
        return ui::Show(this, Unauthorized());

    // The second argument is true only for a patient registered in the hemo store whose number is
    // not an in-patient one.
    if (m_ui->ListView1->CurrentRow())
        m_navigator.EditRegistration(patient, m_store.IsHemoRegistered(patient.IdNum) &&
                                                  !core::IsInPatientNumber(patient.IdNum));
    else
        ui::Show(this, {"No patient found."});
    Search();
}

void frmHemoPatients::Revoke()
{
    if (!ApplyListRights().Has(Right::RevokeRegister))
        return ui::Show(this, Unauthorized());
    const core::Patient patient = m_session.BoxPatient();
    // An empty list is reported first. With rows but no patient in the box, control passes on to
    // the request to select one.
    if (m_ui->ListView1->RowCount() == 0 || (patient.IsSelected() && !m_ui->ListView1->CurrentRow()))
        return ui::Show(this, {"No patient found."});
    m_session.SetCurrentPatient(patient);
    if (!patient.IsSelected())
        return ui::Show(this, base::Information("Please Select a Patient to Revoke Registration!", "Message"));
    // Tested before the questions, to spare the user a vain confirmation. RevokeRegistration can
    // still refuse afterwards, as things may change while the dialogs are open.
    if (const auto refusal = RefuseRevoke(m_session.Db(), patient))
        return ui::Show(this, *refusal);
    if (!ui::Confirm(this, base::Question("Are you sure you want to REVOKE this patient " + patient.Name + " ?")))
        return;
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    if (const auto refusal = RevokeRegistration(m_session, patient, user->UserID))
        return ui::Show(this, *refusal);
    m_session.ClearBox(); // or the next charge could go onto the revoked registration
    ui::Show(this, base::Information("Successfully Revoke..", "Message"));
    // Reads the list again so that the revoked registration drops out.
    Load(m_ui->fraSearch->Typed());
}

void frmHemoPatients::Discharge()
{
    // Copied, since the discharge ends the registration while the dialog still needs the patient.
    // The list is not reloaded here: the RegistrationEnded connection does that.
    const core::Patient patient = m_session.BoxPatient();
    if (const auto refusal = RefuseDischargeFromList(patient))
        return ui::Show(this, *refusal);
    frmDischargeMenu(this, m_session, patient).exec();
}

// The command is shown by the right to enter receivables, but it takes the right to revoke.
void frmHemoPatients::OpenReceivables()
{
    if (!ApplyListRights().Has(Right::RevokeRegister))
        return ui::Show(this, Unauthorized());
    m_session.ApplyUserRights();
    m_navigator.OpenReceivables();
    // Logged after the navigator returns, so an exception there leaves no entry.
    core::UserLog(m_session).Remark("Click Receivable Button Entry;");
}

} // namespace patients
