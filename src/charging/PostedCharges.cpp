/*
 * Turns rows of the posted lists into PostedCharge values and works out which of them a
 * cancellation has used up. Rows are read by column position. WithOwnPackages pairs each row with
 * the package that ChargeKinds finds for it, and both LinesOfPackage and OwnRowsCancelOut compare
 * those pairs in memory. IsCancelled asks the database for the item's standing amount first and
 * turns to the rows only when that doesn't settle it.
 */
#include "charging/PostedCharges.h"

#include "base/Numbers.h"
#include "charging/ChargeKinds.h"
#include "core/Unit.h"

#include <algorithm>
#include <functional>

namespace charging {
namespace {

PostedCharge Shown(const db::Row& row, const LineColumns& columns)
{
    // A negative Location position means that the list has no such column, so it must not be used
    // to read the row.
    return {.Department = row.Text(columns.Department),
            .ItemCode = row.Text(columns.ItemCode),
            .Description = row.Text(columns.Description),
            .Quantity = row.Number(columns.Quantity),
            .Amount = row.Number(columns.Amount),
            .Slip = row.Text(columns.Slip),
            .Location = columns.Location < 0 ? QString() : row.Text(columns.Location),
            .PackageID = row.Text(columns.PackageID)};
}

PostedCharge CommonColumns(const db::Row& row)
{
    return Shown(row, ChargeListColumns);
}

using OwnPackage = std::pair<PostedCharge, QString>;

// A slip can hold an item twice, alone and from a package, and those are two lines.
bool IsSameItem(const OwnPackage& a, const OwnPackage& b)
{
    // The second member is the package found by ChargeKinds, not the PackageID column, which is
    // only the stock card's tag.
    return a.first.Slip == b.first.Slip && a.first.Department == b.first.Department &&
           a.first.ItemCode == b.first.ItemCode && a.second == b.second;
}

// Amounts are compared without their sign, so a posting of 150 matches its cancellation of -150.
// The quantity is not compared.
bool IsSameLine(const OwnPackage& a, const OwnPackage& b)
{
    return IsSameItem(a, b) && base::Round(std::abs(a.first.Amount)) == base::Round(std::abs(b.first.Amount));
}

// Without its place in the list, which the reader of a whole list counts as it goes.
PostedCharge LineOfRow(const db::Row& row, const std::optional<QString>& package)
{
    PostedCharge charge = CommonColumns(row);
    // The dosage is read only from the list of charges; a line from a package's list leaves it
    // empty.
    if (package) {
        charge.IsPackageItem = true;
        charge.ListPackage = *package;
    } else {
        charge.Dosage = row.Text(charge_column::Dosage);
    }
    return charge;
}

} // namespace

PostedCharge PostedCharge::OfListRow(const db::Row& row, const LineColumns& columns)
{
    PostedCharge charge = Shown(row, columns);
    charge.Place = PlaceInList(row, [&columns](const db::Row& other) { return Shown(other, columns); });
    return charge;
}

PostedCharge PostedCharge::OfChargeRow(const db::Row& row)
{
    PostedCharge charge = LineOfRow(row, std::nullopt);
    charge.Place = PlaceInList(row, CommonColumns);
    return charge;
}

PostedCharge PostedCharge::OfPackageItemRow(const db::Row& row, const QString& package)
{
    PostedCharge charge = LineOfRow(row, package);
    charge.Place = PlaceInList(row, CommonColumns);
    return charge;
}

db::Rows PostedCharges::Get_Charges() const
{
    return m_db.Call("HEMODIALYSIS..List_All_KidneyCharges", {m_patient.HospNum, m_patient.IdNum, core::DeptCode});
}

db::Rows PostedCharges::Get_PackageCharges() const
{
    return m_db.Call("HEMODIALYSIS..Get_Package_Charges", {m_patient.HospNum, m_patient.IdNum, core::DeptCode});
}

db::Rows PostedCharges::ItemsOfPackage(const QString& packageId) const
{
    return m_db.Call("HEMODIALYSIS..List_All_KidneyCharges_Package",
                     {m_patient.HospNum, m_patient.IdNum, core::DeptCode, packageId});
}

std::optional<double> PostedCharges::SlipTotal(const QString& slip) const
{
    const auto total = m_db.Call("HEMODIALYSIS..List_All_KidneyCharges_TotalAmountPerChargeSlip",
                                 {m_patient.HospNum, m_patient.IdNum, core::DeptCode, slip})
                           .First();
    return total ? std::optional(total->Number("Amount")) : std::nullopt;
}

bool PostedCharges::IsCancelled(const PostedCharge& charge) const
{
    const db::Row standing = m_db.Call("HEMODIALYSIS..spKidney_VerifyCharges",
                                       {m_patient.IdNum, charge.ItemCode, charge.Slip, charge.Department})
                                 .FirstOrNulls();
    // The procedure answers for the item on the slip as a whole. A null amount, or one above zero,
    // leaves the decision to the line's own rows.
    return (!standing.IsNull("Amount") && standing.Number("Amount") <= 0) || OwnRowsCancelOut(charge);
}

hospital::StandingItem PostedCharges::StandingOnSlip(const QString& slip, const QString& department,
                                                     const QString& item) const
{
    // The codes are trimmed for the lookup. When nothing is found, OfRow gets a row of nulls, so
    // the result is built either way.
    return hospital::StandingItem::OfRow(
        m_db.Call("HEMODIALYSIS..Client_GetStandingCharge",
                  {m_patient.IdNum, slip.trimmed(), department.trimmed(), item.trimmed()})
            .FirstOrNulls());
}

std::vector<PostedCharge> PostedCharges::LinesOfPackage(const QString& packageId, const QString& slip,
                                                        const QString& packageDepartment) const
{
    std::vector<OwnPackage> lines;
    std::vector<OwnPackage> cancellations;
    for (OwnPackage& line : WithOwnPackages(Get_Charges(), {})) {
        const PostedCharge& charge = line.first;
        // In the package department a line is the package itself, and its item code is the
        // package's code. Any other line belongs to the package found for it.
        const QString& package = charge.Department == packageDepartment ? charge.ItemCode : line.second;
        // Both references point into the pair, so they are compared before it is moved away.
        if (charge.Slip == slip && package == packageId)
            (charge.IsCancellation() ? cancellations : lines).push_back(std::move(line));
    }
    // A package that was loaded twice has each line twice, and a cancellation takes away only one.
    for (const OwnPackage& cancellation : cancellations) {
        // With lines of 150 and 150 and one cancellation of -150, the first match goes and one
        // line stays. A cancellation with another amount finds no match and removes nothing.
        const auto line = std::ranges::find_if(lines, std::bind_front(IsSameLine, cancellation));
        if (line != lines.end())
            lines.erase(line);
    }
    std::vector<PostedCharge> charges;
    for (OwnPackage& line : lines)
        charges.push_back(std::move(line.first));
    return charges;
}

std::vector<std::pair<PostedCharge, QString>> PostedCharges::WithOwnPackages(const db::Rows& rows,
                                                                             const QString& package) const
{
    // An empty package stands for the list of charges, otherwise for that package's list of items.
    // It must fit the rows passed in, because it also marks each line as a package item or not.
    const ChargeKinds kinds(m_db, m_patient.IdNum, package);
    QHash<QString, int> places;
    std::vector<OwnPackage> lines;
    for (const db::Row& row : rows) {
        PostedCharge charge = LineOfRow(row, package.isEmpty() ? std::nullopt : std::optional(package));
        // Three lines that look alike get the places 0, 1 and 2. The count runs over the whole
        // list in its order, so rows must not be filtered out beforehand.
        charge.Place = places[LookOf(charge)]++;
        // Has to come before the charge is moved into the result. A line of no known kind gets an
        // empty package.
        const auto kind = kinds.Of(charge);
        lines.emplace_back(std::move(charge), kind ? kind->Package : QString());
    }
    return lines;
}

bool PostedCharges::OwnRowsCancelOut(const PostedCharge& charge) const
{
    // The line is weighed against the list it came from: the package's items or the charges.
    const QString list = charge.IsPackageItem ? charge.ListPackage : QString();
    const auto kind = ChargeKinds(m_db, m_patient.IdNum, list).Of(charge);
    const OwnPackage line{charge, kind ? kind->Package : QString()};
    bool hasCancellation = false;
    double standingQuantity = 0;
    int postings = 0;
    int cancellations = 0;
    for (const OwnPackage& other : WithOwnPackages(list.isEmpty() ? Get_Charges() : ItemsOfPackage(list), list)) {
        if (!IsSameItem(other, line))
            continue;
        // The quantity and the cancellation mark cover every row of the item under the same
        // package, whatever its amount. The two counters below take only rows of the same amount.
        hasCancellation = hasCancellation || other.first.IsCancellation();
        standingQuantity += other.first.Quantity;
        if (IsSameLine(other, line))
            ++(other.first.IsCancellation() ? cancellations : postings);
    }
    // Two postings of 150 against one cancellation give 1 >= 2, so this test fails, and the
    // quantity 1 + 1 - 1 = 1 keeps the line open. If 1 unit posted at 150 was reversed at 180, no
    // cancellation matches by amount, but the quantity of 0 closes the line below.
    if (cancellations > 0 && cancellations >= postings)
        return true;
    // A package is reversed as it is defined now: an item may have another price, or may never have been posted.
    return (hasCancellation || charge.IsPackageItem) && base::Round(standingQuantity) <= 0;
}

} // namespace charging
