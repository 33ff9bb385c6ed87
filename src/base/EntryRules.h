// What an entry grid holds and what Enter does in each of its columns. It needs no window, so it is tested without.
#pragma once

#include <QString>

#include <optional>

namespace base {

struct Cell
{
    int Row = 0;
    int Column = 0;

    bool operator==(const Cell&) const = default;
};

class EntryRules
{
public:
    virtual ~EntryRules() = default;

    // These three are asked while the grid paints, and must not reach the database.
    virtual int RowCount() const = 0;
    virtual QString Text(Cell cell) const = 0;
    virtual bool IsEditable(Cell cell) const = 0;

    // Enter was pressed on a cell with this text in its editor. May change any cell, add rows and ask the user.
    // Returns the cell to go to, the same one to show what it holds now; nothing refuses the text, which then stays
    // in the editor to be corrected, unless the refusal wrote the cell anew.
    virtual std::optional<Cell> Enter(Cell cell, const QString& typed) = 0;

    // The user moved to another cell without Enter. Unless this keeps what was typed, it is dropped.
    virtual void Leave(Cell /*cell*/, const QString& /*typed*/) {}

    // Where End goes, in a grid that steps with Home and End: the same cell stays there. Nothing leaves it to the
    // grid, which goes to the nearest editable cell on the right.
    virtual std::optional<Cell> End(Cell /*cell*/) const { return std::nullopt; }
};

} // namespace base
