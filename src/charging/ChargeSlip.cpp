/*
 * Refuses a slip that cannot be posted, giving the first notice that applies. CheckSlip starts
 * with CheckHeading, so amounts are looked at only once the bill is open, a doctor is given and
 * the lines are not blank.
 */
#include "charging/ChargeSlip.h"

#include "base/Text.h"

#include <algorithm>

namespace charging {

base::Notice BlankCharge()
{
    return base::Exclamation("Can't Save a Blank Charge!! Enter a Charge first.....");
}

base::Notice BlankAmount()
{
    return {"Can't Save Zero/Blank Amount..."};
}

std::optional<base::Notice> CheckHeading(const ChargeSlip& slip, bool isBillClosed)
{
    if (isBillClosed)
        return base::Information("Patient's bill has been closed.  Please verify with Billing section.", "MESSAGE");
    // Code and name are joined, so either alone is enough: a doctor with a name and no code
    // passes.
    if (base::IsBlank(slip.RequestingDoctor.Code + slip.RequestingDoctor.Name))
        return base::Information("Cannot save charges with no requesting doctor.", "MEssage");
    if (slip.Lines.IsBlank())
        return BlankCharge();
    return std::nullopt;
}

std::optional<base::Notice> CheckSlip(const ChargeSlip& slip, bool isBillClosed)
{
    if (auto refusal = CheckHeading(slip, isBillClosed))
        return refusal;
    if (slip.Lines.LastCharge().Amount.isEmpty() || std::ranges::any_of(slip.Lines.All(), &ChargeLine::IsUnfinished))
        return BlankAmount();
    return std::nullopt;
}

} // namespace charging
