/*
 * Fetches what was charged for a posted package through one stored procedure, whose arguments go
 * by position.
 */
#include "packages/PostedPackage.h"

namespace packages {

db::Rows LoadPackageCharges(db::Connection& db, const PostedPackage& package)
{
    return db.Call("HEMODIALYSIS..spKidney_GetPackageCharges", {package.IdNum, package.RefNum, package.PackageCode});
}

} // namespace packages
