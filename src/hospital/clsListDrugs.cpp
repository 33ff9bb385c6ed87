/*
 * Opens the pick list of a location's items and answers the code of the row chosen, or nothing.
 * Every search the list makes runs clsDrug::List for the location of this call, with the names and
 * prices fixed at construction.
 */
#include "hospital/clsListDrugs.h"

#include "ui/PickDialog.h"

namespace hospital {

std::optional<QString> clsListDrugs::ShowList(const QString& location, const QString& typed, const QString& title) const
{
    using Kind = ui::ListColumn::Kind;
    const auto row = ui::Pick(
        m_window, {.Name = "frmListDrugs",
                   .Title = title,
                   .Columns = {{"Code", "Code", 70},
                               {"Description", "Description"},
                               {"Also Known As", "Also Known As"},
                               {"Price", "Price", 80, Kind::Amount},
                               {"On Hand", "On Hand", 75, Kind::Number}},
                   .Search = [&](const QString& text) { return m_drugs.List(location, text, m_names, m_prices); },
                   .Text = typed});
    return row ? std::optional(row->Text("Code")) : std::nullopt;
}

} // namespace hospital
