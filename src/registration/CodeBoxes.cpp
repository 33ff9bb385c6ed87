/*
 * Looks up codes typed in a ui::CodeField and settles them: a code found is shown with its
 * description, another is reported and both texts are emptied.
 */
#include "registration/CodeBoxes.h"

#include "ui/Messages.h"

namespace registration {

std::optional<Code> CodeOf(const std::optional<hospital::CodeRecord>& record)
{
    return record ? std::optional(Code{record->ResultCode, record->Description}) : std::nullopt;
}

void CodeBoxes::LookUpOnEnter(const Finder& find) const
{
    const auto lookUp = [*this, find] { Settle(find); };
    // The same action is passed twice, once for each way of asking.
    OnLookUp(lookUp, lookUp);
}

void CodeBoxes::LookUpOnLeave(LeaveChecks& checks, const Finder& find, QWidget* afterSuccess,
                              QWidget* afterFailure) const
{
    checks.Add(CodeBox(), [*this, find, afterSuccess, afterFailure] {
        // The verdict carries the next control along with the result; either may be null.
        return Settle(find) ? Verdict{true, afterSuccess} : Verdict{false, afterFailure};
    });
    ui::OnClick(Button(), [&checks, box = CodeBox()] { checks.Enter(box); });
}

bool CodeBoxes::Settle(const Finder& find) const
{
    const auto code = find(Code());
    if (!code)
        ui::Show(CodeBox(), base::Information("Invalid code.", "Message"));
    // Qualified because Code() alone is here the field's own method, which reads the typed text.
    Show(code.value_or(registration::Code()));
    return code.has_value();
}

} // namespace registration
