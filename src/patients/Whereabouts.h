// Completes a patient with the room, the room class and the dates of their admission or visit.
#pragma once

#include "core/Patient.h"
#include "db/Connection.h"

#include <optional>

namespace patients {

core::Patient InOutPatientRoom(core::Patient patient);

// Each gives nothing when the patient has no such record.
std::optional<core::Patient> WithAdmission(db::Connection& db, const core::Patient& patient);
std::optional<core::Patient> WithOutPatientVisit(db::Connection& db, const core::Patient& patient);
std::optional<core::Patient> WithCashVisit(db::Connection& db, const core::Patient& patient);

} // namespace patients
