// The registration window's code fields: a code that is not settled is refused, and emptied.
#pragma once

#include "hospital/clsCodeSearch.h"
#include "registration/LeaveChecks.h"
#include "registration/Registration.h"
#include "ui/CodeField.h"

#include <optional>

namespace registration {

std::optional<Code> CodeOf(const std::optional<hospital::CodeRecord>& record);

// The "..." button does what Enter does.
class CodeBoxes : private ui::CodeField
{
public:
    using Finder = std::function<std::optional<registration::Code>(const QString& typed)>;
    using CodeField::CodeField;

    registration::Code Value() const { return {Code(), Description()}; }
    void Show(const registration::Code& code) const { Set(code.ID, code.Description); }

    // Looks the code up on Enter and by the button only; the focus stays.
    void LookUpOnEnter(const Finder& find) const;
    // Also when the box is left. The focus then goes to one of the two controls, if given.
    void LookUpOnLeave(LeaveChecks& checks, const Finder& find, QWidget* afterSuccess, QWidget* afterFailure) const;

private:
    bool Settle(const Finder& find) const;
};

} // namespace registration
