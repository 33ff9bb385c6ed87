// What the windows say when billing has closed the patient's account. The unit words it in four ways, one for each
// place that asks; each wording is written here once.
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

} // namespace core
