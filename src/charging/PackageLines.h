// Turns what the package loader and the package picker return into lines of a slip.
#pragma once

#include "charging/ChargeLines.h"
#include "packages/PackageChoice.h"

namespace charging {

struct HemoPackage
{
    QString Name;
    std::vector<ChargeLine> Lines;
};

// Nothing when the code is not a package's.
std::optional<HemoPackage> LoadHemoPackage(db::Connection& db, const QString& code);

std::vector<ChargeLine> LinesOf(const packages::PickedPackage& package);

// What the picker must know of the slip, to keep a second package off it.
packages::HeldLines HeldLinesOf(const ChargeLines& lines);

} // namespace charging
