/*
 * Works out what can still go back of an item on a slip, and for how much. OfRow loads the raw
 * sums, and AfterReturns spreads the returned figures over the three kinds in their fixed order.
 * The questions about what stands all start from that result, computed afresh each time, so they
 * see what Take has subtracted from the raw sums. Quantities are compared at four decimals, so
 * that tiny remainders of floating-point arithmetic don't count as units.
 */
#include "hospital/StandingItem.h"

#include "base/Numbers.h"

#include <algorithm>

namespace hospital {
namespace {

constexpr int QuantityDecimals = 4;

double RoundQuantity(double quantity)
{
    return base::Round(quantity, QuantityDecimals);
}

} // namespace

Units UnitsOfLine(const QString& package)
{
    return package.trimmed().isEmpty() ? Units::ChargedAlone : Units::LoadedPackage;
}

QString KindLetter(Units units)
{
    switch (units) {
    case Units::LoadedPackage:
        return "L";
    case Units::PackageLine:
        return "P";
    case Units::ChargedAlone:
        break;
    }
    return "A";
}

bool StandingUnits::IsEmpty() const
{
    // Three units at amount 0 are empty if billed, but still stand if they are a package line's.
    return RoundQuantity(Quantity) <= 0 || (IsBilled && base::Round(Amount) <= 0);
}

double StandingUnits::AmountOf(double quantity) const
{
    if (RoundQuantity(quantity) <= 0 || RoundQuantity(Quantity) <= 0)
        return 0;
    // Taking all of them gives the whole amount instead of a computed share, so rounding leaves no
    // remainder behind.
    if (RoundQuantity(quantity) >= RoundQuantity(Quantity))
        return base::Round(Amount);
    return base::Round(Amount * quantity / Quantity);
}

Reversal Reverse(const StandingUnits& units, double lineQuantity, double lineAmount)
{
    if (units.IsEmpty() || RoundQuantity(lineQuantity) <= 0)
        return {};
    const double quantity = std::min(lineQuantity, units.Quantity);
    // A line of 5 for 100, of which 2 for 50 still stand, gives back 2 for 50.
    if (RoundQuantity(quantity) >= RoundQuantity(units.Quantity))
        return {quantity, std::max(0.0, base::Round(units.Amount))};
    const double ownShare = base::Round(lineAmount * quantity / lineQuantity);
    // More units stand than the line has, so it goes back whole, capped at the standing amount: a
    // line of 2 for 60 against 5 standing for 50 gives 2 for 50.
    return {quantity, std::max(0.0, std::min(ownShare, base::Round(units.Amount)))};
}

StandingItem StandingItem::OfRow(const db::Row& row)
{
    // The "true" must be repeated here: these braces replace the members' own initializers, and
    // IsBilled would otherwise be false.
    return {.ChargedAlone = {row.Number("AloneQuantity"), row.Number("AloneAmount"), true},
            .LoadedPackage = {row.Number("LoadedQuantity"), row.Number("LoadedAmount"), true},
            .PackageLine = {row.Number("PackageQuantity"), row.Number("PackageAmount")},
            .Returned = {row.Number("ReturnedQuantity"), row.Number("ReturnedAmount")},
            .PendingRequests = row.Integer("PendingRequests"),
            .PendingQuantity = row.Number("PendingQuantity"),
            .PendingCreditMemo = row.Text("PendingCreditMemo")};
}

std::array<StandingUnits, 3> StandingItem::AfterReturns() const
{
    // A reversal that names no line, as a charge request's, was written among the units charged alone: what it took
    // beyond them it took from those of the loaded packages, as a return would.
    StandingUnits alone = ChargedAlone;
    StandingUnits loaded = LoadedPackage;
    // Quantity and amount are carried over separately, as either can be below zero without the
    // other. With -1 for -100 alone and 3 for 300 loaded, 2 for 200 stay loaded.
    if (alone.Quantity < 0) {
        loaded.Quantity += alone.Quantity;
        alone.Quantity = 0;
    }
    if (alone.Amount < 0) {
        loaded.Amount += alone.Amount;
        alone.Amount = 0;
    }
    // Each return took the units of the first kinds whole, at all they were billed, and its share of the next: the
    // returned amount is theirs in the same order.
    double quantityLeft = std::max(0.0, Returned.Quantity);
    double amountLeft = Returned.Amount;
    // Indexed by the values of Units, whose order is therefore also the order of return for every
    // loop over this array.
    std::array<StandingUnits, 3> standing;
    for (const Units units : {Units::ChargedAlone, Units::LoadedPackage}) {
        const StandingUnits& billed = units == Units::ChargedAlone ? alone : loaded;
        const double taken = std::min(quantityLeft, std::max(0.0, billed.Quantity));
        double amountTaken = 0;
        // With 2 for 200 alone, 3 for 240 loaded and 3 for 280 returned, the first kind gives up 2
        // for 200 and the second 1 for the remaining 80, leaving 2 for 160. A kind that gives no
        // units takes no amount, so the rest passes on to the next.
        if (RoundQuantity(taken) > 0)
            amountTaken = RoundQuantity(taken) >= RoundQuantity(billed.Quantity) ? billed.Amount : amountLeft;
        standing[static_cast<int>(units)] = {billed.Quantity - taken, billed.Amount - amountTaken, true};
        quantityLeft -= taken;
        amountLeft -= amountTaken;
    }
    // Falls below zero when more was returned than the slip holds; Quantity counts such a kind as
    // nothing.
    const double packageLeft = PackageLine.Quantity - quantityLeft;
    standing[static_cast<int>(Units::PackageLine)] = {packageLeft, PackageLine.AmountOf(packageLeft)};
    return standing;
}

StandingUnits StandingItem::Standing(Units units) const
{
    return AfterReturns()[static_cast<int>(units)];
}

void StandingItem::Take(Units units, const Reversal& reversal)
{
    StandingUnits& written = units == Units::ChargedAlone    ? ChargedAlone
                             : units == Units::LoadedPackage ? LoadedPackage
                                                             : PackageLine;
    // Subtracts from the raw sums, not from what stands after returns, and checks no limit: the
    // cap is applied in Reverse.
    written.Quantity -= reversal.Quantity;
    written.Amount -= reversal.Amount;
}

double StandingItem::Quantity() const
{
    double quantity = 0;
    // Each kind is cut off at zero by itself, so an overdrawn one doesn't hide units of another.
    for (const StandingUnits& units : AfterReturns())
        quantity += std::max(0.0, units.Quantity);
    return quantity;
}

double StandingItem::BilledAmount() const
{
    const auto standing = AfterReturns();
    double amount = 0;
    for (const Units units : {Units::ChargedAlone, Units::LoadedPackage})
        amount += std::max(0.0, standing[static_cast<int>(units)].Amount);
    return base::Round(amount);
}

bool StandingItem::Holds(double quantity) const
{
    return RoundQuantity(quantity) <= RoundQuantity(std::max(0.0, Quantity()));
}

double StandingItem::BilledEach() const
{
    for (const StandingUnits& units : AfterReturns()) {
        // IsEmpty also keeps the division from a zero quantity. The price is the kind's average,
        // unrounded: 2 for 150 gives 75.
        if (units.IsBilled && !units.IsEmpty())
            return units.Amount / units.Quantity;
    }
    return 0;
}

double StandingItem::CreditFor(double quantity) const
{
    double credit = 0;
    double left = quantity;
    // With 2 for 200 alone and 3 for 240 loaded, a return of 3 credits 200 + 80 = 280. Units
    // beyond the billed ones add nothing.
    for (const StandingUnits& units : AfterReturns()) {
        if (!units.IsBilled || units.IsEmpty())
            continue;
        const double taken = std::min(left, units.Quantity);
        credit += units.AmountOf(taken);
        left -= taken;
    }
    return std::max(0.0, base::Round(credit));
}

} // namespace hospital
