#include "charging/PostedCharges.h"

#include "base/Numbers.h"
#include "core/Unit.h"

#include <algorithm>
#include <functional>

namespace charging {
namespace {

PostedCharge CommonColumns(const db::Row& row)
{
    return {.Department = row.Text(charge_column::Department),
            .ItemCode = row.Text(charge_column::ItemCode),
            .Description = row.Text(charge_column::Description),
            .Quantity = row.Number(charge_column::Quantity),
            .Amount = row.Number(charge_column::Amount),
            .Slip = row.Text(charge_column::Slip),
            .Location = row.Text(charge_column::Location),
            .PackageID = row.Text(charge_column::PackageID)};
}

// A slip can hold an item twice, alone and from a package, and those are two lines.
bool IsSameItem(const PostedCharge& a, const PostedCharge& b)
{
    return a.Slip == b.Slip && a.Department == b.Department && a.ItemCode == b.ItemCode && a.PackageID == b.PackageID;
}

bool IsSameLine(const PostedCharge& a, const PostedCharge& b)
{
    return IsSameItem(a, b) && base::Round(std::abs(a.Amount)) == base::Round(std::abs(b.Amount));
}

} // namespace

PostedCharge PostedCharge::OfChargeRow(const db::Row& row)
{
    PostedCharge charge = CommonColumns(row);
    charge.Dosage = row.Text(charge_column::Dosage);
    return charge;
}

PostedCharge PostedCharge::OfPackageItemRow(const db::Row& row)
{
    PostedCharge charge = CommonColumns(row);
    charge.IsPackageItem = true;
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
    return (!standing.IsNull("Amount") && standing.Number("Amount") <= 0) || OwnRowsCancelOut(charge);
}

hospital::StandingItem PostedCharges::StandingOnSlip(const QString& slip, const QString& department,
                                                     const QString& item) const
{
    return hospital::StandingItem::OfRow(
        m_db.Call("HEMODIALYSIS..Client_GetStandingCharge",
                  {m_patient.IdNum, slip.trimmed(), department.trimmed(), item.trimmed()})
            .FirstOrNulls());
}

bool PostedCharges::HoldsPackageLine(const QString& packageId, const QString& slip,
                                     const QString& packageDepartment) const
{
    for (const db::Row& row : Get_Charges()) {
        const PostedCharge charge = PostedCharge::OfChargeRow(row);
        if (charge.Department == packageDepartment && charge.ItemCode == packageId && charge.Slip == slip &&
            !charge.IsCancellation())
            return true;
    }
    return false;
}

std::vector<PostedCharge> PostedCharges::LinesOfPackage(const QString& packageId, const QString& slip,
                                                        const QString& packageDepartment) const
{
    std::vector<PostedCharge> lines;
    std::vector<PostedCharge> cancellations;
    for (const db::Row& row : Get_Charges()) {
        const PostedCharge charge = PostedCharge::OfChargeRow(row);
        const QString& package = charge.Department == packageDepartment ? charge.ItemCode : charge.PackageID;
        if (charge.Slip == slip && package == packageId)
            (charge.IsCancellation() ? cancellations : lines).push_back(charge);
    }
    // A package that was loaded twice has each line twice, and a cancellation takes away only one.
    for (const PostedCharge& cancellation : cancellations) {
        const auto line = std::ranges::find_if(lines, std::bind_front(IsSameLine, cancellation));
        if (line != lines.end())
            lines.erase(line);
    }
    return lines;
}

bool PostedCharges::OwnRowsCancelOut(const PostedCharge& charge) const
{
    bool hasCancellation = false;
    double standingQuantity = 0;
    int postings = 0;
    int cancellations = 0;
    for (const db::Row& row : charge.IsPackageItem ? ItemsOfPackage(charge.PackageID) : Get_Charges()) {
        const PostedCharge other = CommonColumns(row);
        if (!IsSameItem(other, charge))
            continue;
        hasCancellation = hasCancellation || other.IsCancellation();
        standingQuantity += other.Quantity;
        if (IsSameLine(other, charge))
            ++(other.IsCancellation() ? cancellations : postings);
    }
    if (cancellations > 0 && cancellations >= postings)
        return true;
    // A package is reversed as it is defined now: an item may have another price, or may never have been posted.
    return (hasCancellation || charge.IsPackageItem) && base::Round(standingQuantity) <= 0;
}

} // namespace charging
