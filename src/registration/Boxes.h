// What the panels of the registration window do alike with their boxes.
#pragma once

#include "hospital/clsCodeSearch.h"
#include "registration/LeaveChecks.h"
#include "registration/Registration.h"

#include <optional>

class QAbstractButton;

namespace registration {

// Shows the whole text, also one that is longer than may be typed: the save writes it back.
void ShowText(QLineEdit* box, const QString& text);

// Selects one of two options, or neither.
void SelectOption(QAbstractButton* first, QAbstractButton* second, bool isFirst, bool isSecond);

void OnEnterGoTo(QWidget* control, QWidget* next);

std::optional<Code> CodeOf(const std::optional<hospital::CodeRecord>& record);

// A code box, the box that describes its code, and the "..." button that does what Enter does.
struct CodeBoxes
{
    using Finder = std::function<std::optional<Code>(const QString& typed)>;

    QLineEdit* ID = nullptr;
    QLineEdit* Description = nullptr;
    QAbstractButton* Button = nullptr;

    Code Value() const { return {ID->text(), Description->text()}; }
    void Show(const Code& code) const;

    // Looks the code up on Enter and by the button only; the focus stays.
    void LookUpOnEnter(const Finder& find) const;
    // Also when the box is left. The focus then goes to one of the two controls, if given.
    void LookUpOnLeave(LeaveChecks& checks, const Finder& find, QWidget* afterSuccess, QWidget* afterFailure) const;

private:
    bool Settle(const Finder& find) const;
};

} // namespace registration
