// The lines that the package loader and the pickers return. The caller puts them into its own grid.
#pragma once

#include <QString>

#include <vector>

namespace packages {

// One item of a package, as the texts of a grid's cells.
struct PackageLine
{
    QString RevenueID = {};
    QString ItemID = {};
    QString Description = {};
    QString Dosage = {};
    QString Quantity = {};
    QString UnitPrice = {}; // not rounded: "150", "33.3333333333333"
    QString Amount = {};
    QString Stat = {};       // "N" from the loader, empty from a picker
    QString LocationID = {}; // empty unless the item is kept in stock
    QString PackageCode = {};
    QString SpecimenID = {};   // from the generic picker only
    QString LabSectionID = {}; // likewise

    bool operator==(const PackageLine&) const = default;
};

using PackageLines = std::vector<PackageLine>;

// A package prices the whole line, so the unit price is derived. It is "0" when the quantity is zero or no number.
QString UnitPriceOf(const QString& amount, const QString& quantity);

} // namespace packages
