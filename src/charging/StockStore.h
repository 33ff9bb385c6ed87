// The inventory as charges use it: where a department keeps its stock, its items, and the stock card's tags.
#pragma once

#include "hospital/clsDrug.h"

namespace charging {

class StockStore
{
public:
    explicit StockStore(db::Connection& db) : m_db(db) {}

    // Nothing for a department that is not stock-tracked.
    std::optional<QString> GetStockLocation(const QString& department) const;
    bool IsPharmacy(const QString& location) const;
    // "CS" or "PH".
    QString StockCardType(const QString& location) const;

    // Priced for the admission, where the inventory prices by patient.
    std::optional<hospital::Drug> FindItem(const QString& location, const QString& code, const QString& idNum) const;

    // Marks every stock-card row of the entry's item on its slip with the entry's package, as a posting does. What a
    // row moves is told by its own kind, which this mark does not touch; a reversal marks no other row.
    void TagPackage(const hospital::StockCardEntry& entry);

private:
    db::Connection& m_db;
};

} // namespace charging
