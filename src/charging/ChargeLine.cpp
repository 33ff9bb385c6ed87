/*
 * Judges and prices one slip line. Cells are read with LeadingNumber, so an empty one counts as 0,
 * and the Amount written by the pricing methods is what the completeness tests read back.
 */
#include "charging/ChargeLine.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <QStringList>

namespace charging {

using base::LeadingNumber;

bool department::IsRadiology(const QString& code)
{
    return QStringList{"WC", "MI", "MM", "US", "CT", "XR"}.contains(code);
}

bool ChargeLine::HasText() const
{
    return !base::IsBlank(Department + ItemCode + Description + Dosage + Quantity + UnitPrice + Amount + Stat);
}

bool ChargeLine::IsComplete() const
{
    return LeadingNumber(UnitPrice) > 0 && LeadingNumber(Amount) > 0 && !Quantity.isEmpty() && HasItem() &&
           !Department.isEmpty();
}

bool ChargeLine::IsUnfinished() const
{
    if (IsComplete())
        return false;
    const bool isFreeWithPackage = !PackageCode.isEmpty() && LeadingNumber(UnitPrice) == 0;
    // An item that its package gives free is not unfinished, but an amount without an item is.
    return LeadingNumber(Amount) != 0 || (HasItem() && !isFreeWithPackage);
}

// The new line is built before it is assigned, so the department survives.
void ChargeLine::ClearItem()
{
    *this = {.Department = Department};
}

void ChargeLine::ComputeAmount()
{
    Amount = base::NumberText(LeadingNumber(Quantity) * LeadingNumber(UnitPrice));
}

void ChargeLine::ApplyStatRate(double percent)
{
    // A fee keeps its own amount, whatever the quantity and price.
    if (IsDoctorsFee()) {
        Amount = base::FormatAmount(LeadingNumber(Amount));
        return;
    }
    const bool isStat = Stat.toUpper() == StatYes;
    const double routine = LeadingNumber(Quantity) * LeadingNumber(UnitPrice);
    // 2 at 150 with 20 percent gives 300 + 60, "360.00".
    Amount = base::FormatAmount(isStat ? routine + routine * percent / 100 : routine);
    Stat = isStat ? StatYes : StatNo;
}

} // namespace charging
