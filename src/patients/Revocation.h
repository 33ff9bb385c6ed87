// Takes back a registration that should not have been made.
#pragma once

#include "base/Notice.h"
#include "core/Session.h"

namespace patients {

// Nothing when the patient has no charges standing.
std::optional<base::Notice> RefuseRevoke(db::Connection& db, const core::Patient& patient);

// One transaction. Gives the reason when nothing was revoked.
std::optional<base::Notice> RevokeRegistration(const core::Session& session, const core::Patient& patient,
                                               const QString& userId);

} // namespace patients
