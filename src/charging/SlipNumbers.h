// Gives out charge-slip numbers, from the unit's own counter or in the hospital's format, as the settings say now.
#pragma once

#include "core/Session.h"

namespace charging {

// "I" or "O", by the admission number.
QString SlipPatientType(const QString& idNum);

// A number of the unit's own counter, such as "C1234K".
QString UnitSlipNumber(int counter, const QString& suffix);

// The lock that keeps two workstations from both finding the same money standing, taken inside the caller's transaction
// before it reads what it goes by, and held until that transaction ends. It guards: the drawing of a number from the
// unit's own slip counter, and the setting of that counter's sequence; the cancellation of a line or a package in the
// charge window and in receivable entry, and in the list of receivable charges; the send of a return; the reversal of
// a charge request. Other writes take locks of their own instead: a slip number in the hospital's format locks the
// hospital's counter row, and the revoke of an assessment the assessment itself. What is locked is the unit's slip
// counter; its row is returned, the one that the whole unit draws from: the first, whichever employee's it is.
db::Row LockMoneyWrites(db::Connection& db);

// The next number in the hospital's format for the unit, its counter locked and advanced, inside the caller's
// transaction. Throws when the hospital has no counter for the unit.
QString DrawHospitalNumber(db::Connection& db, const QString& idNum);

// Draws the number and advances its counter, which stays locked until the caller's transaction ends.
// Throws when there is no number to be had.
QString DrawSlipNumber(const core::Session& session, const QString& idNum);

} // namespace charging
