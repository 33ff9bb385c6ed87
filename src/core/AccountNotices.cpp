/*
 * Builds the notices for a closed account and for cash basis, and does no more: the caller tests
 * the account and decides when a notice applies. They differ in wording, title and kind, so a
 * caller must pick the one for its own place.
 */
#include "core/AccountNotices.h"

namespace core {
namespace {

// The three that tell of charges differ only in how they end.
base::Notice ChargesNotice(const QString& ending)
{
    // The fixed text stops at "staff", so each ending must begin with a blank to keep the words
    // apart.
    return base::Exclamation("The patient's account has already been closed . "
                             "If you have charges to make, notify the Billing staff" +
                                 ending,
                             "Message");
}

} // namespace

base::Notice ClosedAccountForOrders()
{
    return ChargesNotice(" immediateley for further instructions.....");
}

base::Notice ClosedAccountForCharges()
{
    return ChargesNotice(" immediateley for further instructions.");
}

base::Notice ClosedAccountForSupplies()
{
    return ChargesNotice(" immediately for further instructions.");
}

base::Notice ClosedAccountNotification()
{
    return base::Exclamation("The patient's account has already been closed. \n\n"
                             "If you have transaction to make, please notify the Billing staff"
                             " immediately for further instructions.",
                             "Notification");
}

base::Notice ClosedAccountForLateCharges()
{
    return base::Information(
        "Patient`s account has already been closed.\r\n"
        "If you have charges to make, pls. notify the Credit/Collections for further instructions.",
        "Message");
}

base::Notice CashBasisNotice(const QString& middle)
{
    // "Please" follows the middle directly, which is why the middle brings its own last blank:
    // "for charges. " gives "under cash basis for charges. Please refer to...".
    return base::Exclamation("The patient's account has been placed under cash basis " + middle +
                                 "Please refer to Billing Department for further instructions.",
                             "Message");
}

} // namespace core
