/*
 * Derives a line's unit price from its amount and quantity.
 */
#include "packages/PackageLine.h"

#include "base/Numbers.h"

namespace packages {

QString UnitPriceOf(const QString& amount, const QString& quantity)
{
    const double count = base::PlainNumber(quantity).value_or(0);
    // An amount of "300" for a quantity of "2" gives "150"; a zero count skips the division.
    return base::NumberText(count == 0 ? 0 : base::LeadingNumber(amount) / count);
}

} // namespace packages
