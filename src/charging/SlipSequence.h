// Looks at the unit's slip counter, and sets it by hand.
#pragma once

#include "db/Connection.h"

namespace charging {

class SlipSequence
{
public:
    SlipSequence(db::Connection& db, QString slipSuffix) : m_db(db), m_slipSuffix(std::move(slipSuffix)) {}

    // One past the employee's counter; nothing without a counter row.
    std::optional<int> ProposedNumber(const QString& employeeID) const;
    std::optional<QString> EmployeeName(const QString& employeeID) const;

    // Gives the next slip the first free number from the typed one on, and returns that number. Nothing, and no change,
    // when the text is no whole number, or when it is in use and the employee has no counter to advance.
    std::optional<int> SaveChargeSlipNumber(const QString& employeeID, const QString& typed);

private:
    bool IsInUse(int number) const;

    db::Connection& m_db;
    QString m_slipSuffix;
};

} // namespace charging
