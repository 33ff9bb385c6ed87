// One line of a charge slip. Its cells are texts, as typed or as priced; an empty Amount is a line not finished yet.
#pragma once

#include <QString>

namespace charging {

namespace department {
inline constexpr char DoctorsFee[] = "MD";
inline constexpr char Discount[] = "SM"; // refused: a slip carries no discount
inline constexpr char Laboratory[] = "LB";
inline constexpr char Pulmonary[] = "PA";

bool IsRadiology(const QString& code);
} // namespace department

inline constexpr char StatYes[] = "Y";
inline constexpr char StatNo[] = "N";

struct ChargeLine
{
    QString Department = {};
    QString ItemCode = {};
    QString Description = {};
    QString Dosage = {};
    QString Quantity = {};
    QString UnitPrice = {};
    QString Amount = {};
    QString Stat = {};
    QString Location = {};
    QString PackageCode = {};      // of the package that brought the line
    QString PackageUnitPrice = {}; // what that package asked for it

    bool IsDoctorsFee() const { return Department == department::DoctorsFee; }
    bool HasItem() const { return !ItemCode.isEmpty(); }
    bool HasText() const;
    // Only a complete line is posted.
    bool IsComplete() const;
    // Not complete, although the user evidently means to charge it.
    bool IsUnfinished() const;

    // Leaves the department alone on the line.
    void ClearItem();
    // Quantity times unit price, as a plain number.
    void ComputeAmount();
    // With two decimals, and the surcharge if the line is stat. A doctor's fee never is.
    void ApplyStatRate(double percent);
};

} // namespace charging
