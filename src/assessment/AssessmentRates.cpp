/*
 * Works out prices, stat mark-ups and stat days purely from its arguments, with no database or
 * clock. A service's price is one of its rates, picked either directly by the kind of patient or
 * by looking the room class up in one of two tables. The surcharge code is a single character,
 * which one function turns into a mark-up and another into the banner's text.
 */
#include "assessment/AssessmentRates.h"

#include "core/Surcharges.h"

namespace assessment {
namespace {

enum Rate { A, B, C, D, E, F, G, H, I };

struct ClassRate
{
    const char* RoomClass;
    Rate Column;
};

// clang-format off
constexpr ClassRate SocializedRates[] = {
    {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", F}, {"J", F},
};
// Has no entry for G or J, which therefore price at 0 here, while the socialized table gives both
// of them rate F.
constexpr ClassRate PlainRates[] = {
    {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F},
};
// clang-format on

// The sites whose weekend is one day; every other site's is Saturday and Sunday.
struct SiteWeekend
{
    const char* Site;
    Qt::DayOfWeek Day;
};
constexpr SiteWeekend OneDayWeekends[] = {{"JVB", Qt::Sunday}, {"TQW", Qt::Saturday}};

bool IsWeekend(QDate today, const QString& site)
{
    for (const SiteWeekend& weekend : OneDayWeekends) {
        // A listed site is decided here and never reaches the two-day test below: at JVB a
        // Saturday is an ordinary day.
        if (site == weekend.Site)
            return today.dayOfWeek() == weekend.Day;
    }
    return today.dayOfWeek() == Qt::Saturday || today.dayOfWeek() == Qt::Sunday;
}

template <size_t N>
double ByRoomClass(const hospital::OtherRevenueRecord& service, const ClassRate (&table)[N], const QString& roomClass)
{
    // The match is exact, so a room class with blanks around it would find nothing and price at 0.
    for (const ClassRate& rate : table) {
        if (roomClass == rate.RoomClass)
            return service.Rates[rate.Column];
    }
    return 0;
}

} // namespace

double ExamPrice(const hospital::ExamRecord& exam, bool isRateG)
{
    return isRateG ? exam.RateG : exam.RateA;
}

double OtherRevenuePrice(const hospital::OtherRevenueRecord& service, const PatientClass& patient,
                         const PricingSwitches& switches)
{
    // Tested first, so IsRateG has no effect under socialized pricing. Being an out-patient
    // outranks intensive care, and the room class counts only when neither applies.
    if (switches.IsSocialized) {
        if (patient.IsOutPatient)
            return service.Rates[patient.IsEmergency ? I : A];
        if (patient.IsIntensiveCare)
            return service.ICURate;
        return ByRoomClass(service, SocializedRates, patient.RoomClass);
    }
    // Emergency and intensive care make no difference in plain pricing.
    if (switches.IsRateG || patient.IsOutPatient)
        return service.Rates[G];
    return ByRoomClass(service, PlainRates, patient.RoomClass);
}

StatMarkup StatMarkupOf(QChar surchargeCode, const StatRates& rates)
{
    if (surchargeCode == core::NoSurcharge)
        return {rates.HemoStatRate, false};
    if (surchargeCode == u'2') // after five
        return {rates.StatAndAfterFivePmRate, false};
    if (surchargeCode == u'3') // weekend
        return {rates.StatAndWeekendRate, false};
    // Takes whatever code was not matched above, among them 1, 4, 5 and 6.
    return {rates.MaxMarkupRate, true}; // a holiday, or a weekend evening
}

QString RatesInForce(QChar surchargeCode)
{
    switch (surchargeCode.unicode()) {
    case '6':
        return "Holiday Rate and After 5PM Rate are activated.";
    case '5':
        return "Holiday Rate And Weekend Rate are activated.";
    case '4':
        return "Weekend Rate and After 5PM Rate are activated.";
    case '3':
        return "Weekend Rate is activated.";
    case '2':
        return "After 5PM Rate is activated.";
    case '1':
        return "Holiday Rate is activated.";
    default:
        return {};
    }
}

bool IsStatDay(QDate today, const std::vector<QDate>& fixedHolidays, const QString& site)
{
    // An invalid QDate has month and day 0, so such an entry matches no real day.
    const auto isToday = [today](QDate holiday) {
        return holiday.month() == today.month() && holiday.day() == today.day();
    };
    return std::ranges::any_of(fixedHolidays, isToday) || IsWeekend(today, site);
}

} // namespace assessment
