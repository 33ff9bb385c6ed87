/*
 * Looks through a slip's lines for a discount and gives the row of the first one. FindDiscount
 * also reads the items of each package line it comes to from the database; FindDiscountLine judges
 * the lines by their own department alone.
 */
#include "charging/Discounts.h"

#include "charging/ChargeLine.h"

namespace charging {
namespace {

// A server's fixed-width column may pad a code with blanks.
bool IsDiscount(const QString& department)
{
    return department.trimmed() == department::Discount;
}

} // namespace

base::Notice NoDiscount()
{
    return {"A patient discount cannot be entered as a charge. Please verify with Billing section."};
}

std::optional<int> FindDiscount(const core::Session& session, const std::vector<SlipItem>& lines)
{
    const QString packageDepartment = session.Kidney().HemoPackageID;
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const SlipItem& line = lines[row];
        if (IsDiscount(line.Department))
            return row;
        // A package line with no code has no items to ask for.
        if (line.Department.trimmed() != packageDepartment || line.Code.trimmed().isEmpty())
            continue;
        for (const db::Row& item : session.Db().Call("HEMODIALYSIS..spKidney_GetPackageItems", {line.Code.trimmed()})) {
            // The row given is the package's line in the slip, not the item's place in the
            // package.
            if (IsDiscount(item.Text("RevenueID")))
                return row;
        }
    }
    return std::nullopt;
}

std::optional<int> FindDiscountLine(const std::vector<SlipItem>& lines)
{
    const auto found = std::ranges::find_if(lines, [](const SlipItem& line) { return IsDiscount(line.Department); });
    if (found == lines.end())
        return std::nullopt;
    return static_cast<int>(found - lines.begin());
}

} // namespace charging
