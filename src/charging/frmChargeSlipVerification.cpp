/*
 * Lets the user see and set the number of the next charge slip, with the counter itself left to
 * SlipSequence. The window opens with the number proposed for the user logged in. Enter or a stray
 * character in the number box saves and leaves the window open; the save button also closes it.
 */
#include "charging/frmChargeSlipVerification.h"

#include "core/Session.h"
#include "ui/Guard.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui_frmChargeSlipVerification.h"

#include <QKeyEvent>

namespace charging {
namespace {

// Enter, and every character but the digits, "." and "/". Keys that move or edit don't.
bool StartsSave(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return true;
    // Arrow and function keys carry no text. Backspace does carry a control character, which
    // isPrint turns away below.
    if (key.text().isEmpty() || key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar typed = key.text().at(0);
    // The characters ".", "/" and "0" to "9" follow one another in Unicode, so one range covers
    // them: "-" and ":" lie just outside it and start a save, "7" does not.
    return typed.isPrint() && (typed < u'.' || typed > u'9');
}

} // namespace

frmChargeSlipVerification::frmChargeSlipVerification(QWidget* parent, const core::Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmChargeSlipVerification>()),
      m_sequence(session.Db(), session.Kidney().ChargeSlipSuffix)
{
    m_ui->setupUi(this);
    m_ui->imgExit->setIcon(ui::Icon("exit"));

    ui::OnEvent(m_ui->txtChargeSlip, QEvent::KeyPress,
                [this](QEvent* event) { return HandleSlipKey(*static_cast<QKeyEvent*>(event)); });
    ui::OnEnter(m_ui->txtEmployeeID, [this] { ShowEmployeeName(); });
    ui::OnClick(m_ui->cmdSave, [this] {
        SaveChargeSlipNumber();
        accept();
    });
    ui::OnClick(m_ui->cmdExit, [this] { reject(); });
    ui::OnClick(m_ui->imgExit, [this] { reject(); });

    const hospital::Employee& user = session.User();
    // Without a counter row there is no proposal, and the box stays as it was laid out.
    if (const auto number = m_sequence.ProposedNumber(user.EmployeeCode))
        m_ui->txtChargeSlip->setText(QString::number(*number));
    m_ui->txtEmployeeID->setText(user.EmployeeCode);
    m_ui->lblEmployeeName->setText(user.EmployeeName);
    m_ui->txtChargeSlip->setFocus();
    m_ui->txtChargeSlip->selectAll();
}

frmChargeSlipVerification::~frmChargeSlipVerification() = default;

// Returning true keeps the key from the box, so a character that starts a save is not typed into
// it. The repeats of a held key are swallowed too, but save nothing more.
bool frmChargeSlipVerification::HandleSlipKey(const QKeyEvent& key)
{
    if (!StartsSave(key))
        return false;
    if (!key.isAutoRepeat())
        SaveChargeSlipNumber();
    return true;
}

void frmChargeSlipVerification::ShowEmployeeName()
{
    if (const auto name = m_sequence.EmployeeName(m_ui->txtEmployeeID->text()))
        return m_ui->lblEmployeeName->setText(*name);
    ui::Show(this, base::Information("Please check your code and try again. \n"
                                     "There is no employee number record that matched the code entered."));
}

void frmChargeSlipVerification::SaveChargeSlipNumber()
{
    const auto number = m_sequence.SaveChargeSlipNumber(m_ui->txtEmployeeID->text(), m_ui->txtChargeSlip->text());
    // Covers both refusals: a text that is no whole number, and a number in use for an employee
    // without a counter row.
    if (!number) {
        ui::Show(this, {"Invalid Chargeslip Number!"});
        return m_ui->txtChargeSlip->setFocus();
    }
    // The number set may be higher than the one typed: with 100 in use and 101 free, typing 100
    // shows 101.
    const QString text = QString::number(*number);
    m_ui->txtChargeSlip->setText(text);
    ui::Show(this, base::Information("Available Charge Slip Number : " + text, "Message"));
}

} // namespace charging
