/*
 * Fills text boxes, option pairs and code fields, and ties code fields to a lookup. Enter, the
 * button and leaving the box lead to Settle, which shows the code found or empties both boxes.
 */
#include "registration/Boxes.h"

#include "ui/Guard.h"
#include "ui/Messages.h"

#include <QAbstractButton>

namespace registration {

void ShowText(QLineEdit* box, const QString& text)
{
    // The limit is raised first, since setText cuts the text to it: with a limit of 10, a text of
    // 14 raises it to 14. A shorter text leaves the limit alone.
    box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
    box->setText(text);
    box->setCursorPosition(0);
}

void SelectOption(QAbstractButton* first, QAbstractButton* second, bool isFirst, bool isSecond)
{
    for (const auto& [option, isSelected] : {std::pair(first, isFirst), std::pair(second, isSecond)}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change; otherwise "neither" could not be shown.
        option->setAutoExclusive(false);
        option->setChecked(isSelected);
        option->setAutoExclusive(true);
    }
}

void OnEnterGoTo(QWidget* control, QWidget* next)
{
    ui::OnEnter(control, [next] { next->setFocus(Qt::TabFocusReason); });
}

std::optional<Code> CodeOf(const std::optional<hospital::CodeRecord>& record)
{
    return record ? std::optional(Code{record->ResultCode, record->Description}) : std::nullopt;
}

void CodeBoxes::Show(const Code& code) const
{
    ShowText(ID, code.ID);
    ShowText(Description, code.Description);
}

void CodeBoxes::LookUpOnEnter(const Finder& find) const
{
    // Typing makes the description stale. The signal follows the user's edits, not setText, so
    // Show does not clear what it fills.
    QObject::connect(ID, &QLineEdit::textEdited, Description, &QLineEdit::clear);
    // Copies the three pointers, so the connection does not depend on this object staying alive.
    const auto lookUp = [*this, find] { Settle(find); };
    ui::OnEnter(ID, lookUp);
    ui::OnClick(Button, lookUp);
}

void CodeBoxes::LookUpOnLeave(LeaveChecks& checks, const Finder& find, QWidget* afterSuccess,
                              QWidget* afterFailure) const
{
    QObject::connect(ID, &QLineEdit::textEdited, Description, &QLineEdit::clear);
    checks.Add(ID, [*this, find, afterSuccess, afterFailure] {
        return Settle(find) ? Verdict{true, afterSuccess} : Verdict{false, afterFailure};
    });
    // Goes through the checks rather than straight to Settle, so the button also moves the focus.
    // The checks are held by reference and have to outlive the button's connection.
    ui::OnClick(Button, [&checks, box = ID] { checks.Enter(box); });
}

bool CodeBoxes::Settle(const Finder& find) const
{
    const auto code = find(ID->text());
    if (!code)
        ui::Show(ID, base::Information("Invalid code.", "Message"));
    Show(code.value_or(Code()));
    return code.has_value();
}

} // namespace registration
