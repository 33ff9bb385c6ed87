// One line of a cash assessment, as the texts of its cells.
#pragma once

#include <QString>

#include <array>

namespace assessment {

// The cells of a line, by the position that the unit's forms give them.
namespace column {
enum : int {
    Number,
    Department,
    Code,
    Particular,
    Price,
    Quantity,
    Amount,
    WithItems, // the department's items flag, or the stock location once the stock step filled the line
    ZeroPrice, // "Y" when the price found was zero
    SearchInventory,
    Location, // the department's stock location; on a package's lines the package's code
    Stat,
    Specimen,
    LabSection,
    Count
};
} // namespace column

inline constexpr char Yes[] = "Y";
inline constexpr char No[] = "N";

struct AssessmentLine
{
    QString Department = {};
    QString Code = {};
    QString Particular = {};
    QString Price = {};
    QString Quantity = {};
    QString Amount = {};
    QString WithItems = {};
    QString ZeroPrice = {};
    QString SearchInventory = {};
    QString Location = {};
    QString Stat = {};
    QString Specimen = {};
    QString LabSection = {};
    bool IsFromPackage = false;    // a package picker brought it, and Location holds the package's code
    bool IsRateAdjustable = false; // its price may be typed over, as the billing's exam listing says

    // Any cell holds more than blanks.
    bool HasText() const;
    bool IsDoctorsFee() const { return Department == "MD"; }
    QString* Cell(int column);
    const QString* Cell(int column) const { return const_cast<AssessmentLine*>(this)->Cell(column); }
};

} // namespace assessment
