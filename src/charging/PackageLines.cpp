/*
 * Converts package rows, loaded by code or chosen in the picker, into charge lines, and charge
 * lines back into the short form that the picker takes. Both ways in share LineOf, so a new field
 * is carried over in one place.
 */
#include "charging/PackageLines.h"

#include "packages/clsBuildPack.h"
#include "treatment_record/clsHemoMain.h"

namespace charging {
namespace {

ChargeLine LineOf(const packages::PackageLine& item)
{
    return {.Department = item.RevenueID,
            .ItemCode = item.ItemID,
            .Description = item.Description,
            .Dosage = item.Dosage,
            .Quantity = item.Quantity,
            .UnitPrice = item.UnitPrice,
            .Amount = item.Amount,
            .Stat = item.Stat,
            .Location = item.LocationID,
            .PackageCode = item.PackageCode};
}

} // namespace

std::optional<HemoPackage> LoadHemoPackage(db::Connection& db, const QString& code)
{
    // Tested before loading, so that an ordinary item code yields nothing instead of a package
    // without lines.
    if (!treatment_record::clsHemoMain(db).IsPackageCode(code))
        return std::nullopt;
    const packages::LoadedPackage loaded = packages::clsBuildPack(db).LoadPackage(code);
    HemoPackage package{loaded.strDescription, {}};
    std::ranges::transform(loaded.Lines, std::back_inserter(package.Lines), LineOf);
    return package;
}

std::vector<ChargeLine> LinesOf(const packages::PickedPackage& package)
{
    std::vector<ChargeLine> lines;
    for (const packages::PackageLine& item : package.Lines) {
        lines.push_back(LineOf(item));
        // Set only for picked packages; lines from LoadHemoPackage keep the field's default.
        lines.back().PackageUnitPrice = item.UnitPrice;
    }
    return lines;
}

packages::HeldLines HeldLinesOf(const ChargeLines& lines)
{
    packages::HeldLines held;
    // Each line of the slip gives one entry, duplicates and lines outside a package included.
    for (const ChargeLine& line : lines.All())
        held.push_back({line.PackageCode, line.Location});
    return held;
}

} // namespace charging
