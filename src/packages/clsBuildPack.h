// The loader of the unit's own packages: it turns a package code, typed as a department, into one line for each item.
#pragma once

#include "db/Connection.h"
#include "packages/PackageLine.h"

#include <array>

namespace packages {

struct LoadedPackage
{
    QString strDescription; // the package's name
    PackageLines Lines;
};

class clsBuildPack
{
public:
    explicit clsBuildPack(db::Connection& db) : m_db(db) {}

    // True when the code is a package's.
    bool ValidateCode(const QString& packageCode) const;
    // No lines and no name for any other code. The lines get no stock test.
    LoadedPackage LoadPackage(const QString& packageCode) const;

    // A department's stock location, empty when it has none; nothing for an unknown department.
    std::optional<QString> GetLocationID(const QString& revenueID) const;

    // The call that saves one item of a package, not yet sent. The employee takes the place of the sixth value.
    static db::Request spBuildPackage(const std::array<QString, 10>& values, const QString& employeeCode);

private:
    db::Connection& m_db;
};

} // namespace packages
