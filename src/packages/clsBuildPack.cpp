/*
 * Reads the unit's own packages from their table as lines, looks up codes and stock locations, and
 * builds the request that saves one item. LoadPackage does not depend on an earlier ValidateCode,
 * since a code that is not in the table just finds no rows. The saving request is only put
 * together here; sending it is left to the caller.
 */
#include "packages/clsBuildPack.h"

#include "treatment_record/clsHemoMain.h"

namespace packages {
namespace {

// The unit's own two stock rooms: medicines and supplies.
QString StockLocationOf(const QString& revenueID)
{
    // The comparison is exact, which is why LoadPackage trims the code first. Any other code gives
    // an empty location.
    if (revenueID == "KM")
        return "199";
    if (revenueID == "KU")
        return "200";
    return {};
}

} // namespace

bool clsBuildPack::ValidateCode(const QString& packageCode) const
{
    return treatment_record::clsHemoMain(m_db).IsPackageCode(packageCode);
}

LoadedPackage clsBuildPack::LoadPackage(const QString& packageCode) const
{
    const db::Rows items = m_db.Query("SELECT RevenueID, ItemID, ItemDescription, Quantity, Amount, PackageName, "
                                      "PackageCode, PackageAmount FROM HEMODIALYSIS..tbHemoPackage "
                                      "WHERE PackageCode = ?",
                                      {packageCode});
    LoadedPackage package;
    // The package's name comes with each item's row, and the last row's is kept. An empty amount
    // leaves the unit price empty too; an amount of "90" for a quantity of "3" gives "30".
    for (const db::Row& item : items) {
        const QString revenueID = item.Text("RevenueID").trimmed();
        const QString quantity = item.Text("Quantity");
        const QString amount = item.Text("Amount");
        package.strDescription = item.Text("PackageName");
        package.Lines.push_back({.RevenueID = revenueID,
                                 .ItemID = item.Text("ItemID"),
                                 .Description = item.Text("ItemDescription"),
                                 .Quantity = quantity,
                                 .UnitPrice = amount.isEmpty() ? QString() : UnitPriceOf(amount, quantity),
                                 .Amount = amount,
                                 .Stat = "N",
                                 .LocationID = StockLocationOf(revenueID),
                                 .PackageCode = item.Text("PackageCode")});
    }
    return package;
}

std::optional<QString> clsBuildPack::GetLocationID(const QString& revenueID) const
{
    const auto row = m_db.Query("SELECT * FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?", {revenueID}).First();
    return row ? std::optional(row->Text("LocationID")) : std::nullopt;
}

db::Request clsBuildPack::spBuildPackage(const std::array<QString, 10>& values, const QString& employeeCode)
{
    constexpr int EmployeePlace = 5;
    db::Arguments arguments(values.begin(), values.end());
    // Places count from zero, so this is the sixth of the ten values; whatever the caller put
    // there is dropped.
    arguments[EmployeePlace] = employeeCode;
    return {db::Request::Kind::Procedure, "HEMODIALYSIS..spKidney_BuildPackage", arguments};
}

} // namespace packages
