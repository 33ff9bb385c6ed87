// The window "Package Breakdown": the items charged for a posted package. It only reads.
#pragma once

#include "packages/PostedPackage.h"

class QWidget;

namespace packages {

void ShowPackageBreakdown(QWidget* parent, db::Connection& db, const PostedPackage& package);

} // namespace packages
