// What still stands of an item on one charge slip, which units a line of the slip is, and the one order in which they
// go back.
//
// A slip can hold an item charged alone, the same item among the lines of a package loaded into the slip item by item,
// and the same again inside a package charged as one line. The first two are billed at their prices; the last at
// nothing, since its package line pays for it whole. Each row of the records says which of the three it moves, as
// its posting or its reversal wrote it (UnitsOfLine), and a listed line is read back from its own row.
// A return takes back the units charged alone first, then those of the loaded packages, each at what it was billed,
// and last the package line's, for nothing: what the patient hands back is first what the patient was billed for by
// itself, while a package line keeps its price and, should it be cancelled, still finds its own units on the slip to
// put back into stock. A reversal that names no line, as a charge request's does, takes from what stands billed in
// the same order. A cancellation takes back only the units of its own line, and no more of them than stand. Nothing
// of an item goes back, by a return or a cancellation, while a return of it waits for the pharmacy or the supply room.
#pragma once

#include "db/Rows.h"

#include <array>

namespace hospital {

// Units of one kind on the slip.
struct StandingUnits
{
    double Quantity = 0;
    double Amount = 0;     // what they were billed, or, for a package line's units, what the package lists them at
    bool IsBilled = false; // nothing is left of billed units once their amount is gone either

    bool IsEmpty() const;
    // What so many of them come to: all of the amount for all of them, else their share of it, rounded once.
    double AmountOf(double quantity) const;
};

// What the cancellation of a line sends back, as positive figures.
struct Reversal
{
    double Quantity = 0;
    double Amount = 0;
};

// The line's own quantity, but never more than stands of its units, priced as they stand: a line whose units were
// partly returned or reversed gives back what is left of them, and all that is left when it takes the last of them.
Reversal Reverse(const StandingUnits& units, double lineQuantity, double lineAmount);

// The kinds of units, in the order in which a return takes them.
enum class Units { ChargedAlone, LoadedPackage, PackageLine };

// Which units a line typed into a slip moves as it is posted, whichever window posts it: one of a package loaded item
// by item when it names its package, else charged alone. A package line's own items are posted as its units.
Units UnitsOfLine(const QString& package);
// The letter that the records write for them: 'A', 'L' or 'P'.
QString KindLetter(Units units);

struct StandingItem
{
    // The sums of the item's rows on the slip, as the records hold them, each kind less what was cancelled or adjusted
    // off of it; and what was taken back under credit memos, as positive figures.
    StandingUnits ChargedAlone{.IsBilled = true};
    StandingUnits LoadedPackage{.IsBilled = true};
    StandingUnits PackageLine;
    StandingUnits Returned;
    int PendingRequests = 0;
    double PendingQuantity = 0;
    QString PendingCreditMemo = {};

    // As a Client_GetStanding* procedure answers; nothing stands when it answers no row.
    static StandingItem OfRow(const db::Row& row);

    // A return still waits.
    bool IsPending() const { return PendingRequests > 0; }

    // What stands of each kind, once the returns have taken theirs.
    StandingUnits Standing(Units units) const;
    // What the slip still bills of the item: the units charged alone and those of the loaded packages.
    double BilledAmount() const;
    // All that can still go back.
    double Quantity() const;
    // So many can still go back, to the fourth decimal that quantities keep.
    bool Holds(double quantity) const;
    // As the records stand once the reversal of so many of these units has been written, as a cancellation writes it.
    void Take(Units units, const Reversal& reversal);
    // What the next one to go back was billed: 0 when only a package line's stand.
    double BilledEach() const;
    // What a return of so many credits.
    double CreditFor(double quantity) const;

private:
    std::array<StandingUnits, 3> AfterReturns() const;
};

} // namespace hospital
