// Gives out charge-slip numbers, from the unit's own counter or in the hospital's format, as the settings say now.
#pragma once

#include "core/Session.h"

namespace charging {

// "I" or "O", by the admission number.
QString SlipPatientType(const QString& idNum);

// Draws the number and advances its counter, which stays locked until the caller's transaction ends.
// Throws when there is no number to be had.
QString DrawSlipNumber(const core::Session& session, const QString& idNum);

} // namespace charging
