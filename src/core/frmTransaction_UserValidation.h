// The validation of a return of supplies or medicines, whose reason may be picked from the standard remarks.
#pragma once

#include "core/frmUserValidation.h"

namespace core {

// A refused user closes the dialog, unlike in ValidateUser.
std::optional<Validation> ValidateTransaction(QWidget* parent, const Session& session,
                                              Reason reason = Reason::Required);

} // namespace core
