// The markups on an item assessed on a holiday, in the weekend window or after five, by the server's clock.
#pragma once

#include "core/Settings.h"

namespace core {

inline constexpr QChar NoSurcharge = u'X';

// Every call asks the server afresh.
class Surcharges
{
public:
    Surcharges(db::Connection& db, const HemoSettings& settings) : m_db(db), m_settings(settings) {}

    bool IsHolidayToday() const;
    bool IsAfterFivePM() const;
    bool IsWeekendMarkupTime() const;

    // "1" to "7", or NoSurcharge.
    QChar GetSurchargeCode() const;
    // With the one percentage of that code, never a sum of several. Not rounded.
    double ComputeSurchargedPrice(double basePrice) const;

    // 0 for an item that has none.
    double GetOPDFirstRate(const QString& department, const QString& itemCode, const HemoFlags& flags) const;
    // Nothing for an item that has none.
    std::optional<double> FindOPDFirstRate(const QString& department, const QString& itemCode,
                                           const HemoFlags& flags) const;
    // Its price may be changed by hand.
    bool IsItemRateAdjustable(const QString& revenueId, const QString& itemId) const;

private:
    db::Connection& m_db;
    HemoSettings m_settings;
};

} // namespace core
