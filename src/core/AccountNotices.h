// What the windows say when billing has closed the patient's account, or put it under cash basis. The closing is
// worded in five ways, one for each place that asks: orders, charges, supplies, the shared check, and late charges.
// Each wording is written here once.
#pragma once

#include "base/Notice.h"

namespace core {

// The chart's request tab: an exam ordered, a search, the processing sheet.
base::Notice ClosedAccountForOrders();
// The main window's Post Charge.
base::Notice ClosedAccountForCharges();
// The request menu's Request Entry.
base::Notice ClosedAccountForSupplies();
// The shared check that asks the accounts and says so itself (IsAccountClosed).
base::Notice ClosedAccountNotification();
// Both receivable windows, where the admission takes no more late charges.
base::Notice ClosedAccountForLateCharges();

// Billing has put the admission under cash basis; the middle says for what and by whom, ending in a blank.
base::Notice CashBasisNotice(const QString& middle);

} // namespace core
