// The pick list of a stock location's drugs or supplies, by brand or by generic name.
#pragma once

#include "hospital/clsDrug.h"

class QWidget;

namespace hospital {

class clsListDrugs
{
public:
    // The list opens over the given window.
    clsListDrugs(QWidget* window, db::Connection& db, DrugNames names = DrugNames::Brand)
        : m_window(window), m_drugs(db), m_names(names)
    {}

    // The code of the item chosen.
    std::optional<QString> ShowList(const QString& location, const QString& typed,
                                    const QString& title = "Medicines and Supplies") const;

private:
    QWidget* m_window;
    clsDrug m_drugs;
    DrugNames m_names;
};

} // namespace hospital
