/*
 * Shows, reads and locks the boxes for a patient's name, gender and birth date. Show and Read copy
 * between the widgets and an Entries value, while SetUp registers the birth date with the window's
 * LeaveChecks. That check runs AcceptBirthDate, which shows any refusal, fills in the age and asks
 * about an unlikely one. Its verdict either sends the focus on or holds it in the box.
 */
#include "registration/IdentityPanel.h"

#include "base/Dates.h"
#include "core/Settings.h"
#include "registration/EntryChecks.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/Messages.h"
#include "ui_IdentityPanel.h"

#include <QKeyEvent>
#include <QStyle>

namespace registration {
namespace {

// Lets a typed character flip the gender pair. Returning false leaves the key to its usual
// handling, so Tab, Enter and Alt access keys still work; returning true consumes it.
void SwitchOnAnyKey(QAbstractButton* option, QAbstractButton* other)
{
    ui::OnEvent(option, QEvent::KeyPress, [option, other](QEvent* event) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool isCharacter = !press->text().isEmpty() && press->text().front().isPrint() &&
                                 !press->modifiers().testFlag(Qt::AltModifier);
        // Space on an unselected option is left to the button, which then selects itself. On an
        // option already selected it switches to the other, like any other printable key.
        const bool selectsThis = press->key() == Qt::Key_Space && !option->isChecked();
        if (!isCharacter || selectsThis)
            return false;
        other->setChecked(true);
        other->setFocus();
        return true;
    });
}

} // namespace

IdentityPanel::IdentityPanel(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::IdentityPanel>())
{
    m_ui->setupUi(this);
    for (QLineEdit* name : {m_ui->txtLastName, m_ui->txtFirstName, m_ui->txtMiddleName})
        ui::FilterKeys(name, ui::FilterNameKey);
    ui::OnEnterGoTo(m_ui->txtLastName, m_ui->txtFirstName);
    ui::OnEnterGoTo(m_ui->txtFirstName, m_ui->txtMiddleName);
    ui::OnEnterGoTo(m_ui->optMale, m_ui->txtBirthDate);
    ui::OnEnterGoTo(m_ui->optFemale, m_ui->txtBirthDate);
    SwitchOnAnyKey(m_ui->optMale, m_ui->optFemale);
    SwitchOnAnyKey(m_ui->optFemale, m_ui->optMale);
}

IdentityPanel::~IdentityPanel() = default;

// The check keeps a reference to db, which must outlive it. The admission date comes from a
// callback because it may change after set-up; it is fetched, like the server's date, at each run.
void IdentityPanel::SetUp(db::Connection& db, LeaveChecks& checks, std::function<QDate()> admissionDate, QWidget* next)
{
    checks.Add(m_ui->txtBirthDate, [this, &db, admissionDate = std::move(admissionDate), next] {
        if (AcceptBirthDate(admissionDate(), core::GetServerToday(db)))
            return Verdict{true, next};
        m_ui->txtBirthDate->setCursorPosition(0);
        // Naming the box itself as the next control is what makes LeaveChecks hold the focus
        // there.
        return Verdict{false, m_ui->txtBirthDate};
    });
}

void IdentityPanel::Show(const Entries& entries)
{
    ui::ShowText(m_ui->txtLastName, entries.Name.Last);
    ui::ShowText(m_ui->txtFirstName, entries.Name.First);
    ui::ShowText(m_ui->txtMiddleName, entries.Name.Middle);
    ui::SetOption(m_ui->optMale, entries.Sex == "M");
    ui::SetOption(m_ui->optFemale, entries.Sex == "F");
    m_ui->txtBirthDate->setText(entries.BirthDate);
    m_ui->txtAge->setText(entries.Age);
}

void IdentityPanel::Read(Entries& entries) const
{
    entries.Name = {m_ui->txtLastName->text(), m_ui->txtFirstName->text(), m_ui->txtMiddleName->text()};
    // With neither option chosen the text is empty, which ValidateRegistrationEntries refuses as a
    // missing gender.
    entries.Sex = m_ui->optMale->isChecked() ? "M" : m_ui->optFemale->isChecked() ? "F" : "";
    entries.BirthDate = m_ui->txtBirthDate->MaskedText();
    entries.Age = m_ui->txtAge->text();
}

// The name boxes become read-only instead of disabled, so their text can still be selected and
// copied; the two frames are disabled as a whole.
void IdentityPanel::SetEditable(bool isEditable)
{
    SetNamesLocked(!isEditable);
    m_ui->Frame7->setEnabled(isEditable);
    m_ui->Frame8->setEnabled(isEditable);
}

void IdentityPanel::SetNamesLocked(bool isLocked)
{
    for (QLineEdit* name : {m_ui->txtLastName, m_ui->txtFirstName, m_ui->txtMiddleName}) {
        name->setReadOnly(isLocked);
        // The look of a locked box is worked out only when the box is polished.
        name->style()->polish(name);
    }
}

// A refused date returns before the age is touched. Otherwise the age is written first, so that
// the user can see it while answering the question, and it stays there even if the answer is no.
bool IdentityPanel::AcceptBirthDate(QDate admissionDate, QDate today)
{
    const QString birthDate = m_ui->txtBirthDate->MaskedText();
    if (const auto refusal = CheckBirthDate(birthDate, admissionDate, today)) {
        ui::Show(this, *refusal);
        return false;
    }
    const int age = base::ComputeAge(birthDate, today);
    m_ui->txtAge->setText(QString::number(age));
    const auto question = QuestionAboutAge(age);
    return !question || ui::Confirm(this, *question);
}

} // namespace registration
