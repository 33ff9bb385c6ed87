// Charge-slip numbers as the rest of the hospital knows them.
#pragma once

#include "db/Connection.h"

namespace core {

// The next number in the hospital's format; it advances no counter. Throws when the hospital gives none.
QString GenerateChargeSlipFormat(db::Connection& db, const QString& department, const QString& patientType);

// True when the number is already in use.
bool VerifyChargeSlip(db::Connection& db, const QString& slip);

} // namespace core
