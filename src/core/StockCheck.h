// The entry grids' refusals of an item for want of stock, made only where the hospital counts its stock.
#pragma once

#include "base/Notice.h"
#include "core/Session.h"

#include <functional>

namespace core {

// The refusal of an item of which nothing is left to give.
base::Notice NoStocksLeft(const QString& itemName);

class StockCheck
{
public:
    explicit StockCheck(const Session& session) : m_session(session) {}

    // The hospital's setting that turns the stock checks on.
    bool IsCounted() const { return m_session.Hospital().AllowZeroOnHand; }

    // Nothing of the item is on hand at the location. The item's name is asked for only then.
    std::optional<base::Notice> CheckStockLeft(const QString& itemCode, const QString& location,
                                               const std::function<QString()>& nameOf) const;
    std::optional<base::Notice> CheckStockLeft(const QString& itemCode, const QString& location,
                                               const QString& itemName) const;
    // The quantity typed is more than is on hand at the location; as much as is on hand is served.
    std::optional<base::Notice> CheckQuantity(const QString& itemCode, const QString& location,
                                              const QString& typed) const;

    double OnHand(const QString& itemCode, const QString& location) const;

private:
    const Session& m_session;
};

} // namespace core
