// Gives out charge-slip numbers, from the unit's own counter or in the hospital's format, as the settings say now.
#pragma once

#include "core/Session.h"

namespace charging {

// "I" or "O", by the admission number.
QString SlipPatientType(const QString& idNum);

// A number of the unit's own counter, such as "C1234K".
QString UnitSlipNumber(int counter, const QString& suffix);

// Every write of money takes this lock inside its transaction before it reads what it goes by: the drawing of a slip
// number, a cancellation in the charge or receivable window, a return, the reversal of a charge request. Other
// workstations then wait until the caller's transaction ends, so that what one has found standing no other changes
// before it writes. What is locked is the unit's slip counter; its row is returned, the one that the whole unit draws
// from: the first, whichever employee's it is.
db::Row LockMoneyWrites(db::Connection& db);

// The next number in the hospital's format for the unit, its counter locked and advanced, inside the caller's
// transaction. Throws when the hospital has no counter for the unit.
QString DrawHospitalNumber(db::Connection& db, const QString& idNum);

// Draws the number and advances its counter, which stays locked until the caller's transaction ends.
// Throws when there is no number to be had.
QString DrawSlipNumber(const core::Session& session, const QString& idNum);

} // namespace charging
