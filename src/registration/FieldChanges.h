// What the audit trail says about the fields that a save changes.
#pragma once

#include "registration/Registration.h"

namespace registration {

// One text for each audited field that differs, letter case included.
QStringList DescribeChanges(const Entries& old, const Entries& now, const QString& idNum);

} // namespace registration
