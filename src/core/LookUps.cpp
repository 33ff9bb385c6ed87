/*
 * Describes three searches to the shared pick dialog and turns the chosen row into a code, a
 * machine or a remark. Each function passes its columns and a query to ui::Pick, which gives back
 * a row or nothing, and nothing is passed on as an empty optional. The functions keep no state
 * between calls.
 */
#include "core/LookUps.h"

#include "core/Session.h"
#include "core/Validation.h"
#include "ui/PickDialog.h"

namespace core {

using Box = ui::PickList::Box;

// The columns are addressed by position because the caller's query may name them as it likes. What
// is returned is column 1, the code, though the description is shown first.
std::optional<QString> PickCode(QWidget* parent, const Session& session, const CodeLookUp& lookUp)
{
    const auto row = ui::Pick(parent, {.Name = "frmSearch",
                                       .Title = lookUp.SearchCaption,
                                       .Subheading = session.Hospital().HospitalName,
                                       .Columns = {{"Description", 0}, {"Code", 1, 120}},
                                       .Search = lookUp.Query,
                                       .Text = lookUp.Criteria,
                                       .SearchBox = lookUp.DisableSearch ? Box::Disabled : Box::Capitals,
                                       .ShowsAutoSearch = true,
                                       .CopiesRowToBox = true});
    return row ? std::optional(row->Text(1)) : std::nullopt;
}

// Here the query is fixed, so the columns are read by name. The search text is handed to
// LoadMachineList as the start of a description.
std::optional<Machine> PickMachine(QWidget* parent, db::Connection& db, const QString& searcherText)
{
    const auto row =
        ui::Pick(parent, {.Name = "frmSearcher",
                          .Title = "Search Ultra Exam",
                          .Heading = "Ultra Exam ",
                          .Hint = "Press [Select] Enter or Double Click on the Table to Select, Cancel to Abort",
                          .Columns = {{"Code", "Code", 90}, {"Description", "Description"}},
                          .Search = [&](const QString& text) { return LoadMachineList(db, text); },
                          .Text = searcherText,
                          .SearchBox = Box::AsTyped,
                          .ShowsAutoSearch = true,
                          .AnyKeyInListPicks = true});
    return row ? std::optional(Machine{row->Text("Code"), row->Text("Description")}) : std::nullopt;
}

// The search ignores its text, and the box is hidden, so the whole list is shown. The answer is
// the remark's wording in column 1, not its code.
std::optional<QString> PickCMRemark(QWidget* parent, db::Connection& db)
{
    const auto row = ui::Pick(
        parent, {.Name = "frmCMRemarks",
                 .Title = "List of CM Remarks",
                 .Hint = "Important Message: Double-click the list to select the CM Remark(s) or use the arrow keys "
                         "Up/Down to choose then press Enter Key.",
                 .Columns = {{"Code", 0, 70}, {"Remarks", 1}},
                 .Search = [&](const QString&) { return LoadCMRemarks(db); },
                 .SearchBox = Box::Hidden});
    return row ? std::optional(row->Text(1)) : std::nullopt;
}

} // namespace core
