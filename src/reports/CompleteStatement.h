// The complete detailed statement of account of one admission or visit: the hospital bill and the medical fees.
#pragma once

#include "core/Reports.h"
#include "core/Session.h"

namespace reports {

// The heading of the statement by department, with the account of that heading; the sub-reports get the admission
// and that account too.
core::ReportCall CompleteStatement(const core::Session& session, const QString& hospNum, const QString& idNum);

} // namespace reports
