// Reads what the price tables need: the patient's circumstances and a service's rates. Every call asks afresh.
#pragma once

#include "charging/PriceTable.h"
#include "core/Patient.h"
#include "hospital/clsCodeSearch.h"

namespace charging {

class RateStore
{
public:
    explicit RateStore(db::Connection& db) : m_db(db) {}

    PriceFacts FactsOf(const core::Patient& patient) const;
    ServiceRates RatesOf(const QString& department, const hospital::OtherRevenueRecord& service) const;

    // The stat surcharge in percent.
    double HemoStatRate() const;
    // True when drugs and supplies sell to the patient at the in-patient price.
    bool GetIPDPriceFlag(const QString& idNum) const;
    // Of an in-patient's room; "A" for anyone else, and for a room without a class.
    QString GetRoomClass(const QString& idNum) const;
    // The admission's room lies in a station of intensive care.
    bool Check_IfICURate(const QString& idNum) const;
    // The visit came through the emergency room.
    bool Check_IfERRate(const QString& idNum) const;

private:
    bool Check_IfPatientHMO(const QString& idNum) const;
    db::Row Check_AccountNum(const QString& idNum) const;

    db::Connection& m_db;
};

} // namespace charging
