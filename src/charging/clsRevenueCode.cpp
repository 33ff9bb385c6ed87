/*
 * Resolves a typed department code through one stored procedure, asked in different ways. A single
 * exact match is taken at once; otherwise a partial search decides between a message and the pick
 * list.
 */
#include "charging/clsRevenueCode.h"

#include "core/LookUps.h"
#include "core/Session.h"
#include "ui/Messages.h"

namespace charging {
namespace {

// The values are sent to the procedure as text, so they must not be renumbered.
enum class Match { List = 0, Exact = 1, Partial = 2 };

db::Rows SearchRevenue(db::Connection& db, Match match, const QString& code)
{
    return db.Call("HEMODIALYSIS..spKidney_SearchRevenue", {QString::number(static_cast<int>(match)), code});
}

RevenueCode RevenueOf(const db::Row& row)
{
    return {row.Text("RevenueID"), row.Text("Revenue"), row.Text("WithItems"), row.Flag("SearchInventory"),
            row.Text("LocationID")};
}

} // namespace

std::optional<RevenueCode> clsRevenueCode::ValidateRevenue(QWidget* parent, const QString& code) const
{
    db::Connection& db = m_session.Db();
    // No exact row, or more than one, goes on to the partial search.
    if (const db::Rows exact = SearchRevenue(db, Match::Exact, code); exact.Count() == 1)
        return RevenueOf(exact[0]);
    if (SearchRevenue(db, Match::Partial, code).IsEmpty()) {
        ui::Show(parent, base::Exclamation("Item does not exists."));
        return std::nullopt;
    }

    const auto picked =
        core::PickCode(parent, m_session,
                       {.SearchCaption = "Revenue Codes",
                        .Query = [&](const QString& text) { return SearchRevenue(db, Match::List, text); },
                        .Criteria = code});
    if (!picked)
        return std::nullopt;
    // The list gives back a code only, so the rest of the department is read here. If the row is
    // gone by then, the result is nothing, without a message.
    const auto row = SearchRevenue(db, Match::Exact, *picked).First();
    return row ? std::optional(RevenueOf(*row)) : std::nullopt;
}

} // namespace charging
