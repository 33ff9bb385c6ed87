/*
 * Turns billing's answers into the notice that stops a request, or nothing when it may go on; the
 * first rule that fails decides.
 */
#include "supplies/RequestAccount.h"

#include "core/AccountNotices.h"

namespace supplies {

std::optional<base::Notice> CheckRequestAccount(const RequestBilling& billing)
{
    if (billing.HasBillingDate)
        return core::ClosedAccountForSupplies();
    if (billing.TestsPersonalAccount) {
        // An unanswered account question counts as not personal and lets the request pass.
        if (!billing.IsInPatient && billing.IsPersonalAccount.value_or(false))
            return base::Information("This patient is under personal account. Please update account if necessary.",
                                     "Information");
    } else if (billing.IsInPatient && !billing.IsCleared.value_or(false)) {
        // Without billing's row an admission is not cleared.
        return core::CashBasisNotice("by the Billing Officer. ");
    }
    return std::nullopt;
}

} // namespace supplies
