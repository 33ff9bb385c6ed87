// The statement of account by department of one admission.
#pragma once

#include "core/Reports.h"
#include "core/Session.h"

namespace patients {

// Without a heading on file it still has the numbers, the hospital's address and the user. The account printed is
// the heading's, unless the caller knows the admission's own.
core::ReportCall LedgerByDepartment(const core::Session& session, const core::Patient& patient,
                                    const std::optional<QString>& account = std::nullopt);

} // namespace patients
