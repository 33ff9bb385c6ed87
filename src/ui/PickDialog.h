// The dialog in which the user narrows a list by typing and picks one row. Every look-up is a PickList shown in it.
#pragma once

#include "ui/ListGrid.h"

namespace ui {

struct PickList
{
    QString Name = "frmPickList"; // the window's object name
    QString Title;
    QString Heading = {}; // the title, unless given
    QString Subheading = {};
    QString Hint = "Help Tip: type to narrow the list. Enter or a double click selects; Esc cancels.";
    std::vector<ListColumn> Columns = {};

    // Asked on opening and after each change of the search box.
    std::function<db::Rows(const QString& text)> Search;
    QString Text = {};

    enum class Box { Capitals, AsTyped, Disabled, Hidden };
    Box SearchBox = Box::Capitals;
    bool ShowsAutoSearch = false;
    bool CopiesRowToBox = false; // moving in the list puts the row's first column into the search box
    bool AnyKeyInListPicks = false;
};

// Nothing when the dialog is closed in any way but by a pick.
std::optional<db::Row> Pick(QWidget* parent, const PickList& list);

} // namespace ui
