// The pick list of a stock location's drugs or supplies, by brand or by generic name.
#pragma once

#include "hospital/clsDrug.h"

class QWidget;

namespace hospital {

class clsListDrugs
{
public:
    // The list opens over the given window, and shows the prices given.
    clsListDrugs(QWidget* window, db::Connection& db, DrugNames names = DrugNames::Brand,
                 DrugPrices prices = DrugPrices::OutPatient)
        : m_window(window), m_drugs(db), m_names(names), m_prices(prices)
    {}

    // The code of the item chosen.
    std::optional<QString> ShowList(const QString& location, const QString& typed,
                                    const QString& title = "Medicines and Supplies") const;

private:
    QWidget* m_window;
    clsDrug m_drugs;
    DrugNames m_names;
    DrugPrices m_prices;
};

} // namespace hospital
