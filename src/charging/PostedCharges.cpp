#include "charging/PostedCharges.h"

#include "base/Numbers.h"
#include "core/Unit.h"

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
    return (!standing.IsNull("Amount") && standing.Number("Amount") <= 0) || HasOwnCancellation(charge);
}

std::vector<PostedCharge> PostedCharges::StandingLinesOfPackage(const QString& packageId, const QString& slip,
                                                                const QString& packageDepartment) const
{
    std::vector<PostedCharge> lines;
    for (const db::Row& row : Get_Charges()) {
        const PostedCharge charge = PostedCharge::OfChargeRow(row);
        const QString& package = charge.Department == packageDepartment ? charge.ItemCode : charge.PackageID;
        if (charge.Slip == slip && package == packageId && charge.Amount > 0 && !IsCancelled(charge))
            lines.push_back(charge);
    }
    return lines;
}

// A slip can hold an item twice, alone and from a package. The one's standing amount must not reopen the other.
bool PostedCharges::HasOwnCancellation(const PostedCharge& charge) const
{
    int postings = 0;
    int cancellations = 0;
    for (const db::Row& row : charge.IsPackageItem ? ItemsOfPackage(charge.PackageID) : Get_Charges()) {
        const PostedCharge other = CommonColumns(row);
        if (other.Slip == charge.Slip && other.Department == charge.Department && other.ItemCode == charge.ItemCode &&
            other.PackageID == charge.PackageID && base::Round(std::abs(other.Amount)) == base::Round(charge.Amount))
            ++(other.Amount < 0 ? cancellations : postings);
    }
    return cancellations > 0 && cancellations >= postings;
}

} // namespace charging
