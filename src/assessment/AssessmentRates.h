// The price of an assessed exam or service by the patient's class, and the stat mark-up by the surcharge of the
// moment. These are the cashier's tables, not the charge window's: they differ on purpose.
#pragma once

#include "hospital/clsCodeSearch.h"

#include <QChar>
#include <QDate>

namespace assessment {

// RateG where the unit assesses at that rate, else RateA.
double ExamPrice(const hospital::ExamRecord& exam, bool isRateG);

// What the other-revenue table needs to know of the patient.
struct PatientClass
{
    bool IsOutPatient = false; // the admission number ends in "B"
    bool IsEmergency = false;  // the visit came through the emergency room
    bool IsIntensiveCare = false;
    QString RoomClass = {}; // trimmed; empty when the admission is not found
};

struct PricingSwitches
{
    bool IsSocialized = false; // the HMO socialized pricing
    bool IsRateG = false;
};

// 0 for a class that the table has no rate for.
double OtherRevenuePrice(const hospital::OtherRevenueRecord& service, const PatientClass& patient,
                         const PricingSwitches& switches);

// The unit's stat percentages.
struct StatRates
{
    double HemoStatRate = 0;
    double MaxMarkupRate = 0;
    double StatAndWeekendRate = 0;
    double StatAndAfterFivePmRate = 0;
};

// With the stat switch on: the percentage, and whether the price is the item's first rate rather than its own.
struct StatMarkup
{
    double Percent = 0;
    bool UsesFirstRate = false;
};
StatMarkup StatMarkupOf(QChar surchargeCode, const StatRates& rates);

// What the window's banner says of a surcharge code: empty where none is in force.
QString RatesInForce(QChar surchargeCode);

// An assessment opened on a fixed holiday (its month and day, in any year) or on the site's weekend starts at the
// stat rate.
bool IsStatDay(QDate today, const std::vector<QDate>& fixedHolidays, const QString& site);

} // namespace assessment
