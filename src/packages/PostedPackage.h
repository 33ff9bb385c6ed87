// A package that was posted under one slip, and what was charged for it.
#pragma once

#include "db/Connection.h"

namespace packages {

struct PostedPackage
{
    QString IdNum;
    QString RefNum;
    QString PackageCode;
    QString PackageName;
};

db::Rows LoadPackageCharges(db::Connection& db, const PostedPackage& package);

} // namespace packages
