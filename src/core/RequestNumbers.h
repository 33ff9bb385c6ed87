// Gives out the numbers of supply, medicine and exam requests: the unit's revenue code followed by the next value of
// the unit's one request counter.
#pragma once

#include "db/Connection.h"

namespace core {

// Advances the counter and reads it back, inside the caller's transaction, so that the counter's row stays locked
// until the request is saved or rolled back. A table without a row, or a counter that was never set, starts from 0.
QString DrawRequestNumber(db::Connection& db, const QString& hemoRevenueID);

} // namespace core
