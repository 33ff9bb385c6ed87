/*
 * Calls two stored procedures, one for the list of packages and one for a package's items, and
 * turns the item rows into PackageItem values. Fields are read by position, so the enums in the
 * header must follow the order of the procedures' columns. Texts are kept as they come, except
 * that the stock location and the mark are trimmed.
 */
#include "packages/AdmissionPackages.h"

namespace packages {
namespace {

// The unit's number in the station database.
constexpr int DepartmentNo = 15;

// Any text but "1" and "2", the empty one included, gives no mark.
ItemMark MarkOf(const QString& text)
{
    if (text == "1")
        return ItemMark::Used;
    return text == "2" ? ItemMark::Unused : ItemMark::None;
}

} // namespace

// Gives one item for each row, in the rows' order, so a row's position in a grid filled from the
// same rows finds its item.
std::vector<PackageItem> ItemsOf(const db::Rows& rows)
{
    std::vector<PackageItem> items;
    for (const db::Row& row : rows) {
        // A hospital's procedure may leave out the last two fields.
        const auto ifGiven = [&](int field) { return field < rows.Columns().size() ? row.Text(field) : QString(); };
        items.push_back({.ItemID = row.Text(item_field::Code),
                         .RevenueID = row.Text(item_field::Revenue),
                         .Description = row.Text(item_field::Description),
                         .Quantity = row.Text(item_field::Quantity),
                         .Amount = row.Text(item_field::Amount),
                         .StockLocation = row.Text(item_field::Location).trimmed(),
                         .Mark = MarkOf(row.Text(item_field::Mark).trimmed()),
                         .LocationOrSpecimen = ifGiven(item_field::LineLocation),
                         .DosageOrSection = ifGiven(item_field::Dosage)});
    }
    return items;
}

db::Rows AdmissionPackages::List() const
{
    return m_db.Call("STATION..sp_Get_AdmPackages", {DepartmentNo});
}

db::Rows AdmissionPackages::LoadPackageItems(const QString& packageCode, bool byDepartment) const
{
    db::Arguments arguments{packageCode.trimmed()};
    if (byDepartment)
        arguments.append(DepartmentNo);
    return m_db.Call("STATION..sp_Get_ADMPackage_Items", arguments);
}

} // namespace packages
