/*
 * Turns stock figures into refusals for the entry grids: a returned notice means the item or
 * quantity is refused, and nullopt lets it pass. Both checks first ask whether the hospital counts
 * its stock, and then read the quantity afresh through OnHand.
 */
#include "core/StockCheck.h"

#include "base/Numbers.h"
#include "core/ItemChecks.h"

namespace core {

base::Notice NoStocksLeft(const QString& itemName)
{
    return base::Information(itemName + " has no stocks left. The system can't process the specified item.");
}

std::optional<base::Notice> StockCheck::CheckStockLeft(const QString& itemCode, const QString& location,
                                                       const std::function<QString()>& nameOf) const
{
    // The order matters: where stock is not counted, no stock query runs. A negative quantity is
    // refused just as zero is.
    if (!IsCounted() || OnHand(itemCode, location) > 0)
        return std::nullopt;
    return NoStocksLeft(nameOf());
}

std::optional<base::Notice> StockCheck::CheckStockLeft(const QString& itemCode, const QString& location,
                                                       const QString& itemName) const
{
    // The lambda may hold itemName by reference because it is called, if at all, before this
    // method returns.
    return CheckStockLeft(itemCode, location, [&] { return itemName; });
}

std::optional<base::Notice> StockCheck::CheckQuantity(const QString& itemCode, const QString& location,
                                                      const QString& typed) const
{
    if (!IsCounted())
        return std::nullopt;
    const double onHand = OnHand(itemCode, location);
    // With 5 on hand, a typed 5 passes and a typed 6 is refused.
    if (base::LeadingNumber(typed.trimmed()) <= onHand)
        return std::nullopt;
    return base::Information("Available stockOnhand for this item is : (" + base::NumberText(onHand) +
                             ") \r\n Please enter quantity not greater than the stock onhand");
}

double StockCheck::OnHand(const QString& itemCode, const QString& location) const
{
    return ItemChecks(m_session.Db()).GetStockOnHand(itemCode, location);
}

} // namespace core
