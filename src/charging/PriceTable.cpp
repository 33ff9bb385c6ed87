/*
 * Chooses a price by going down a table of conditions in which the first row that applies wins, so
 * the order of the rows is itself the pricing rule. Rates and patient facts are passed in, and
 * nothing is read from the database. The result is text, empty when no rate fits.
 */
#include "charging/PriceTable.h"

#include "base/Numbers.h"

#include <span>

namespace charging {
namespace {

constexpr char MarkedUpAccount[] = "VA";

// Nothing for a class that the rates don't cover.
std::optional<double> OfClass(std::span<const double> rates, const QString& roomClass)
{
    // "F" gives position 5. "J" gives 9, which lies inside the ten HMO rates but past the nine
    // ordinary ones. A character below "A" wraps round to a huge position and finds nothing, as
    // does a class that isn't exactly one character.
    const size_t position = roomClass.size() == 1 ? roomClass[0].unicode() - u'A' : rates.size();
    return position < rates.size() ? std::optional(rates[position]) : std::nullopt;
}

QString Plain(std::optional<double> rate)
{
    return rate ? base::NumberText(*rate) : QString();
}

QString WithCents(std::optional<double> rate)
{
    return rate ? base::FormatNumber(*rate, "####.00") : QString();
}

struct PriceRow
{
    bool Applies;
    QString Price;
};

QString FirstThatApplies(std::initializer_list<PriceRow> table)
{
    // A row that applies but has no price ends the search with an empty text; later rows are not
    // tried.
    const auto row = std::ranges::find_if(table, &PriceRow::Applies);
    return row == table.end() ? QString() : row->Price;
}

} // namespace

QString ServicePrice(const ServiceRates& rates, const PriceFacts& patient, const core::HemoFlags& flags)
{
    const auto rate = [&](const QString& roomClass) { return OfClass(rates.Rate, roomClass); };
    const auto hmoRate = [&](const QString& roomClass) { return OfClass(rates.HMORate, roomClass); };
    const bool socialized = flags.AllowHmoSocializedPricing;
    const bool admitted = patient.IsInPatient;
    const bool visit = patient.IsVisit;
    const bool hmo = patient.IsHMO;
    const double rateH = rate("H").value_or(0);

    // clang-format off
    if (flags.IsAllowHmoPriceToAllPatients) {
        // The marked-up account must stand above the other HMO rows, which would also apply. A
        // rate of 1000 with a markup of 15 gives 1150. The room row also tests that its rate
        // exists, so an uncovered class falls through to "A".
        return FirstThatApplies({
            {hmo && patient.AccountNum == MarkedUpAccount,      Plain(rateH + rateH * patient.CompanyMarkup / 100)},
            {hmo && visit && patient.IsEmergency,               Plain(rate("I"))},
            {hmo,                                               WithCents(rateH)},
            {!visit && rate(patient.RoomClass),                 Plain(rate(patient.RoomClass))},
            {true,                                              Plain(rate("A"))}});
    }
    // With socialized pricing on, a patient who is neither admitted nor on a visit matches no row
    // and gets an empty price.
    return FirstThatApplies({
        {socialized && admitted && hmo && patient.IsICU,        WithCents(rates.HMOICURate)},
        {socialized && admitted && hmo,                         WithCents(hmoRate(patient.MainRoomClass))},
        {socialized && admitted && patient.IsICU,               WithCents(rates.ICURate)},
        {admitted,                                              Plain(rate(patient.RoomClass))},
        {socialized && visit && hmo && patient.IsEmergency,     WithCents(hmoRate("I"))},
        {socialized && visit && hmo,                            WithCents(hmoRate("H"))},
        {!socialized || visit,                                  Plain(rate("A"))}});
    // clang-format on
}

QString StockPrice(const hospital::Drug& item, const PriceFacts& patient)
{
    // The out-patient price is only for visits without an HMO.
    return Plain(patient.IsVisit && !patient.IsHMO ? item.SellingPriceOut : item.SellingPriceIn);
}

} // namespace charging
