/*
 * Holds one package with its marked items, checks whether it may be accepted, and turns the used
 * items into lines. Each check returns a notice when it objects and nothing when it passes, and
 * changes no state; the caller decides what follows and then takes the lines from Copy. The
 * profile given at construction sets whether marks can change, how strict the stock test is, where
 * a repeat is looked for and which fields a line gets.
 */
#include "packages/PackageChoice.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/StockCheck.h"

#include <algorithm>

namespace packages {

PackageChoice::PackageChoice(PickerProfile profile, QString packageCode, std::vector<PackageItem> items)
    : m_profile(std::move(profile)), m_packageCode(std::move(packageCode)), m_items(std::move(items))
{
    if (m_profile.Layout != LineLayout::Charge)
        m_packageCode = m_packageCode.trimmed();
}

void PackageChoice::Toggle(int position)
{
    if (!m_profile.AllowsMarking)
        return;
    // An item with no mark becomes used at the first toggle; after that it goes back and forth
    // between used and unused, never to none.
    ItemMark& mark = m_items.at(position).Mark;
    mark = mark == ItemMark::Used ? ItemMark::Unused : ItemMark::Used;
}

std::optional<base::Notice> PackageChoice::CheckSelection() const
{
    const auto isUnused = [](const PackageItem& item) { return item.Mark == ItemMark::Unused; };
    // all_of holds for an empty list, so where marking is allowed a package without items is
    // refused too.
    if (m_profile.AllowsMarking && std::ranges::all_of(m_items, isUnused))
        return base::Critical("Please select Package Items!", "Message");
    return std::nullopt;
}

std::optional<base::Notice> PackageChoice::CheckStock(const core::StockCheck& stock) const
{
    if (!stock.IsCounted())
        return std::nullopt;
    for (const PackageItem& item : m_items) {
        if (item.Mark == ItemMark::Unused || item.StockLocation.isEmpty())
            continue;
        const double quantity = base::LeadingNumber(item.Quantity);
        const double onHand = stock.OnHand(item.ItemID, item.StockLocation);
        // With 5 on hand, a quantity of 5 passes the plain test but fails where the profile
        // refuses the last of the stock; 4 passes both.
        if (m_profile.RefusesLastOfStock ? quantity < onHand : quantity <= onHand)
            continue;
        // A quantity of zero or less gets here in the plain test only when the stock is below
        // zero, where asking for less would be no help.
        if (m_profile.RefusesLastOfStock || quantity <= 0)
            return core::NoStocksLeft(item.Description);
        return base::Information("Please enter quantity not greater than the stock onhand for this item : (" +
                                 item.Description + ").");
    }
    return std::nullopt;
}

std::optional<base::Notice> PackageChoice::CheckRepeat(const HeldLines& held) const
{
    const auto isThisPackage = [this](const HeldLine& line) {
        // Some callers' lines are matched by their location instead of their package code. Both
        // sides are trimmed, as the constructor keeps the code as given in the charge layout.
        const QString& code = m_profile.FindsRepeatByLocation ? line.LocationID : line.PackageCode;
        return code.trimmed() == m_packageCode.trimmed();
    };
    if (std::ranges::any_of(held, isThisPackage))
        return base::Information("Package was previously added to the list of charges.", "Notification");
    return std::nullopt;
}

std::optional<base::Notice> PackageChoice::CheckMixing(const HeldLines& held)
{
    // A held line of this same package fails here as well, so CheckRepeat has to run first to give
    // its own notice. An empty grid passes.
    if (std::ranges::all_of(held, base::IsBlank, &HeldLine::PackageCode))
        return std::nullopt;
    return base::Information("Please don't mix two or more packages in a single chargeslip.", "Notification");
}

PickedPackage PackageChoice::Copy() const
{
    PickedPackage picked{.PackageCode = m_packageCode};
    for (const PackageItem& item : m_items) {
        if (item.Mark == ItemMark::Used)
            picked.Lines.push_back(LineOf(item));
        else if (item.Mark == ItemMark::Unused && m_profile.Layout == LineLayout::Posting)
            picked.UnusedLines.push_back(LineOf(item));
    }
    return picked;
}

PackageLine PackageChoice::LineOf(const PackageItem& item) const
{
    PackageLine line{.RevenueID = item.RevenueID.trimmed(),
                     .ItemID = item.ItemID.trimmed(),
                     .Description = item.Description.trimmed(),
                     .Quantity = item.Quantity.trimmed(),
                     .UnitPrice = UnitPriceOf(item.Amount, item.Quantity),
                     .Amount = item.Amount.trimmed(),
                     .PackageCode = m_packageCode};
    // The same two fields of an item land in different cells by layout; cells not set here stay
    // empty.
    switch (m_profile.Layout) {
    case LineLayout::Charge:
        line.LocationID = item.LocationOrSpecimen.trimmed();
        line.Dosage = item.DosageOrSection.trimmed();
        break;
    case LineLayout::Assessment:
        line.SpecimenID = item.LocationOrSpecimen.trimmed();
        break;
    case LineLayout::Posting:
        line.LocationID = item.StockLocation;
        line.SpecimenID = item.LocationOrSpecimen.trimmed();
        line.LabSectionID = item.DosageOrSection.trimmed();
        break;
    }
    return line;
}

} // namespace packages
