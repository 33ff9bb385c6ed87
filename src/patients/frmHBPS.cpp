/*
 * Edits a patient's discharge order and sends it as an ordinary or a final notice. The constructor
 * presets the current date and time, then overlays the order already stored, if there is one.
 * While the user types, the boxes complain about bad dates and keys; Send repeats the checks in
 * full, validates the user and hands the order to the store. Closing also checks the order and
 * operation dates before it asks.
 */
#include "patients/frmHBPS.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "core/frmUserValidation.h"
#include "patients/Whereabouts.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_frmHBPS.h"

#include <QKeyEvent>
#include <QTimer>

namespace patients {
namespace {

constexpr char DateExample[] = " e.g (01/18/2002)";

// Text that is not a date fails here: the box is not empty, yet it yields no date.
bool IsDateOrBlank(const ui::DateBox* box)
{
    return box->IsEmpty() || box->Date();
}

// Invalid without a date; a blank time is midnight.
QDateTime MomentOf(const ui::DateBox* date, const QLineEdit* time)
{
    // With 01/18/2002 and a blank time this gives 01/18/2002 00:00. Text that cannot be parsed
    // would also become midnight, so CheckBillAndTimes has to refuse it before Entered is called.
    const auto day = date->Date();
    return day ? QDateTime(*day, base::ParseTime(time->text()).value_or(QTime(0, 0))) : QDateTime();
}

} // namespace

frmHBPS::frmHBPS(QWidget* parent, core::Session& session, core::Patient patient)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmHBPS>()), m_session(session), m_patient(std::move(patient)),
      m_store(session)
{
    m_ui->setupUi(this);
    m_ui->lblPatient->setText(m_patient.Name + "  -  " + m_patient.IdNum);
    const QDateTime now = session.Now();
    // Kept as the title of the invalid time message.
    m_openedAt = now.time();
    // The final notice puts the patient in the out-patient room again, and must keep the visit's dates.
    if (m_store.HasDischargeOrder(m_patient.IdNum)) {
        // If no visit is found, the patient stays as the opener passed it.
        if (const auto outPatient = WithOutPatientVisit(session.Db(), m_patient)) {
            m_patient = *outPatient;
            session.SetCurrentPatient(m_patient);
        }
    }

    for (ui::DateBox* box : {m_ui->dtpOrder, m_ui->dtpOperation, m_ui->dtpBill})
        box->SetDate(now.date());
    for (QLineEdit* box : {m_ui->dtpOrderTime, m_ui->dtpOperTime}) {
        box->setText(base::FormatShortTime(now.time()));
        WatchTimeBox(box);
    }
    // Comes after the presets, which it overwrites. A time box keeps the current time when the
    // stored order has no valid moment for it.
    if (const auto order = m_store.Check_Notice(m_patient.IdNum))
        ShowOrder(*order);

    // The complaint is passed as a function because its text quotes what the box holds when it is
    // shown. The bill date is not watched; it is checked on sending.
    WatchDateBox(m_ui->dtpOrder, [this] { return InvalidOrderDate(); });
    WatchDateBox(m_ui->dtpOperation, [] { return base::Notice{"Invalid OPERATION DATE", "Notification"}; });
    for (QWidget* box : {m_ui->txtMedDiagnosis, m_ui->txtMedicalFees, m_ui->txtOperation, m_ui->txtRemarks})
        ui::FilterKeys(box, ui::UpperCaseKey);
    ui::OnClick(m_ui->Command1_0, [this] { Send(false); });
    ui::OnClick(m_ui->Command1_1, [this] { Send(true); });
    ui::OnClick(m_ui->Command1_2, [this] { reject(); });
    m_ui->dtpOrder->setFocus();
}

frmHBPS::~frmHBPS() = default;

// Qt also calls this for Escape and for closing the window, so those get the same question as the
// button. A malformed order or operation date is refused first, and the window stays open until
// the date is corrected or blanked.
void frmHBPS::reject()
{
    ui::Guard(this, [this] {
        const base::Notice question = base::Question("Are you sure to close this program?", "OPD Registration System");
        if (CheckDates() && ui::Confirm(this, question, ui::Answers::OkCancel))
            Dialog::reject();
    });
}

void frmHBPS::ShowOrder(const DischargeOrder& order)
{
    m_ui->dtpBill->SetDate(order.BillUpTo);
    m_ui->dtpOrder->SetDate(order.Ordered.date());
    m_ui->dtpOperation->SetDate(order.Operation.date());
    if (order.Ordered.isValid())
        m_ui->dtpOrderTime->setText(base::FormatTime(order.Ordered.time()));
    if (order.Operation.isValid())
        m_ui->dtpOperTime->setText(base::FormatTime(order.Operation.time()));
    m_ui->txtMedicalFees->setPlainText(order.MedicalFees);
    m_ui->txtRemarks->setPlainText(order.Remarks);
    m_ui->txtMedDiagnosis->setPlainText(order.FinalDiagnosis);
    m_ui->txtOperation->setPlainText(order.Procedures);
    // A final order can be read but not sent again, in either form.
    m_ui->Command1_0->setEnabled(!order.IsFinal);
    m_ui->Command1_1->setEnabled(!order.IsFinal);
}

void frmHBPS::WatchDateBox(ui::DateBox* box, const std::function<base::Notice()>& complaint)
{
    // Enter is stricter than CheckDates: a blank date brings the complaint here, although it may
    // be sent.
    ui::OnEnter(box, [=, this] {
        if (box->Date())
            ui::FocusNext(box);
        else
            ui::Show(this, complaint());
    });
    // Once the focus has arrived, and not on top of what a button has to say about the same date.
    ui::OnLeave(box, [=, this] {
        // A zero timer runs once the event loop is back, when the new focus is settled. The
        // complaint is dropped if the box has the focus again, or if another window or dialog has
        // come up. With this window as the context, Qt cancels the call should the window be
        // destroyed first.
        QTimer::singleShot(0, this, [=, this] {
            if (!box->Date() && !box->hasFocus() && isActiveWindow() && QApplication::activeModalWidget() == this)
                ui::Show(this, complaint());
        });
    });
}

void frmHBPS::WatchTimeBox(QLineEdit* box)
{
    ui::OnEnter(box, [this] { ui::Show(this, InvalidTime()); });
    // Judges single characters only. Whether together they make a time is left to
    // CheckBillAndTimes.
    ui::FilterKeys(box, [this](QChar key) {
        if (QStringView(u"1234567890: AMPamp").contains(key))
            return key;
        ui::Show(this, InvalidTime());
        return QChar();
    });
}

base::Notice frmHBPS::InvalidOrderDate() const
{
    return {"Invalid ORDER DATE -> " + m_ui->dtpOrder->displayText() + DateExample, "Notification"};
}

base::Notice frmHBPS::InvalidTime() const
{
    return base::Critical("Invalid Time...", base::FormatShortTime(m_openedAt));
}

bool frmHBPS::Refuse(QWidget* box, const base::Notice& reason)
{
    // The focus moves before the message opens, so the user returns to the box at fault when it
    // closes.
    box->setFocus();
    ui::Show(this, reason);
    return false;
}

bool frmHBPS::CheckDates()
{
    if (!IsDateOrBlank(m_ui->dtpOrder))
        return Refuse(m_ui->dtpOrder, InvalidOrderDate());
    if (!IsDateOrBlank(m_ui->dtpOperation))
        return Refuse(m_ui->dtpOperation,
                      {"Invalid OPERATION DATE" + m_ui->dtpOperation->displayText() + DateExample, "Notification"});
    return true;
}

bool frmHBPS::CheckBillAndTimes(bool isFinal)
{
    // Only a final notice needs the bill date; for an ordinary one a blank passes this test and
    // the next.
    if (isFinal && m_ui->dtpBill->IsEmpty())
        return Refuse(m_ui->dtpBill, {"You Must fill up 'Bill Up To' textbox first..."});
    if (!IsDateOrBlank(m_ui->dtpBill))
        return Refuse(m_ui->dtpBill,
                      {"Invalid BILL UP TO DATE -> " + m_ui->dtpBill->displayText() + DateExample, "Notification"});
    // A time matters only beside a date. With a blank operation date, an unreadable operation time
    // is let through, because MomentOf ignores it.
    for (const auto& [date, time] :
         {std::pair(m_ui->dtpOrder, m_ui->dtpOrderTime), {m_ui->dtpOperation, m_ui->dtpOperTime}}) {
        if (date->Date() && !base::IsBlank(time->text()) && !base::ParseTime(time->text()))
            return Refuse(time, InvalidTime());
    }
    return true;
}

DischargeOrder frmHBPS::Entered(bool isFinal) const
{
    // Blank dates become invalid values here, not today's date. The caller must have run both
    // checks.
    return {.Ordered = MomentOf(m_ui->dtpOrder, m_ui->dtpOrderTime),
            .BillUpTo = m_ui->dtpBill->Date().value_or(QDate()),
            .Operation = MomentOf(m_ui->dtpOperation, m_ui->dtpOperTime),
            .FinalDiagnosis = m_ui->txtMedDiagnosis->toPlainText(),
            .Procedures = m_ui->txtOperation->toPlainText(),
            .MedicalFees = m_ui->txtMedicalFees->toPlainText(),
            .Remarks = m_ui->txtRemarks->toPlainText(),
            .IsFinal = isFinal};
}

void frmHBPS::Send(bool isFinal)
{
    if (!CheckDates() || !CheckBillAndTimes(isFinal))
        return;
    const auto user = core::ValidateUser(this, m_session);
    if (!user)
        return;

    m_store.Send(m_patient, Entered(isFinal), user->UserID);
    // A final notice moves an out-patient to the out-patient room, so the session's patient has to
    // follow. This waits for the store, so that a failed send leaves the session unchanged.
    if (isFinal && !m_patient.IsInPatient())
        m_session.SetCurrentPatient(InOutPatientRoom(m_patient));
    accept();
}

} // namespace patients
