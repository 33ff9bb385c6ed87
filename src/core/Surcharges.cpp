/*
 * Works out which single markup applies at this moment and what it makes of a price. Three
 * yes-or-no conditions (holiday, weekend window, after five) are looked up together in one table,
 * which gives both the code and the settings column with its percentage. The weekend and
 * after-five conditions count only if their switches in HemoSettings are on, and those were fixed
 * at construction, while clock, holidays and rates are read at each call. The item lookups at the
 * end stand apart from the markups.
 */
#include "core/Surcharges.h"

namespace core {
namespace {

// One combination of the three conditions. A row matches only when all three agree, so the order
// of the table does not matter.
struct Surcharge
{
    char Code;
    bool Holiday;
    bool Weekend;
    bool AfterFive;
    const char* RateColumn;
};

// clang-format off
constexpr Surcharge Table[] = {
    // code  holiday  weekend  after five
    {'7',    true,    true,    true,     "MaxMarkupRate"},
    {'6',    true,    false,   true,     "HolidayAndAfterFivePmRate"},
    {'5',    true,    true,    false,    "HolidayAndWeekend"},
    {'4',    false,   true,    true,     "WeekendAfterFive"},
    {'3',    false,   true,    false,    "WeekendRate"},
    {'2',    false,   false,   true,     "AfterFivePmRate"},
    {'1',    true,    false,   false,    "HolidayRate"},
};
// clang-format on

int SecondOfDay(const QDateTime& moment)
{
    return moment.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

bool Surcharges::IsHolidayToday() const
{
    return !m_db.Call("BUILD_FILE..Build_GetHolidayToday").IsEmpty();
}

bool Surcharges::IsAfterFivePM() const
{
    constexpr int FivePM = 17 * 3600;
    // Exactly 17:00:00 is second 61200 and not yet after five; 17:00:01 is. With the switch off
    // the server is not asked.
    return m_settings.IsAllowAfterFivePMRate && SecondOfDay(GetServerDate(m_db)) > FivePM;
}

bool Surcharges::IsWeekendMarkupTime() const
{
    if (!m_settings.IsAllowWeekendRate)
        return false;
    const db::Row row = m_db.Query("SELECT GETDATE() AS ServerDate, dtWeekendStartMarkup, dtWeekendEndMarkup "
                                   "FROM PATIENT_DATA..tbHospitalInfo")
                            .FirstOrNulls();
    // Now and both bounds come from one row, so they belong to the same moment. Only the bounds'
    // times of day are compared, and their dates are ignored.
    const QDateTime now = row.DateTime("ServerDate");
    const QDateTime start = row.DateTime("dtWeekendStartMarkup");
    const QDateTime end = row.DateTime("dtWeekendEndMarkup");

    // Either bound is enough, so that a window from 17:00 to 08:00 covers the evening and the early morning.
    return now.date().dayOfWeek() >= Qt::Saturday && ((start.isValid() && SecondOfDay(now) >= SecondOfDay(start)) ||
                                                      (end.isValid() && SecondOfDay(now) <= SecondOfDay(end)));
}

QChar Surcharges::GetSurchargeCode() const
{
    // The table holds seven of the eight combinations, so only "none of the three" falls through
    // to NoSurcharge. A holiday on a Saturday inside the window but before five gives true, true,
    // false: code 5.
    const std::tuple now{IsHolidayToday(), IsWeekendMarkupTime(), IsAfterFivePM()};
    for (const Surcharge& surcharge : Table) {
        if (now == std::tie(surcharge.Holiday, surcharge.Weekend, surcharge.AfterFive))
            return QLatin1Char(surcharge.Code);
    }
    return NoSurcharge;
}

double Surcharges::ComputeSurchargedPrice(double basePrice) const
{
    const db::Row rates = m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemo_settings").FirstOrNulls();
    const QChar code = GetSurchargeCode();
    for (const Surcharge& surcharge : Table) {
        // A base price of 200 with a rate of 10 gives 200 + 200 * 10 / 100 = 220. NoSurcharge
        // matches no row and leaves the price as it is.
        if (code == surcharge.Code)
            return basePrice + basePrice * rates.Number(surcharge.RateColumn) / 100;
    }
    return basePrice;
}

double Surcharges::GetOPDFirstRate(const QString& department, const QString& itemCode, const HemoFlags& flags) const
{
    return FindOPDFirstRate(department, itemCode, flags).value_or(0);
}

std::optional<double> Surcharges::FindOPDFirstRate(const QString& department, const QString& itemCode,
                                                   const HemoFlags& flags) const
{
    const char* rateTable = flags.IsAllowAssessmentRateG ? "2" : "1";
    const auto row = m_db.Call("PATIENT_DATA..OPD_GetFirstRate", {department, itemCode, rateTable}).First();
    // Keeps "no rate row" apart from a rate of 0, a difference GetOPDFirstRate gives up.
    return row ? std::optional(row->Number("NewRate")) : std::nullopt;
}

bool Surcharges::IsItemRateAdjustable(const QString& revenueId, const QString& itemId) const
{
    // These two revenue codes are refused before the listing is read, whatever its FixRate says.
    if (revenueId == "CS" || revenueId == "PH")
        return false;
    const db::Rows items = m_db.Query(
        "SELECT FixRate FROM BILLING..tbBillExamListing WHERE RevenueID = ? AND ItemID = ?", {revenueId, itemId});
    // Only an "N" allows a change, so an item missing from the listing keeps its price.
    return items.FirstOrNulls().Text(0) == "N";
}

} // namespace core
