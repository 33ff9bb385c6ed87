// What an entry grid holds and what Enter does in each of its columns. It needs no window, so it is tested without.
#pragma once

#include <QString>

#include <optional>
#include <ranges>
#include <utility>

namespace base {

struct Cell
{
    int Row = 0;
    int Column = 0;

    bool operator==(const Cell&) const = default;
};

// The one test for an item that already stands on a line of a grid: the first of the lines, `except` left out, of
// which `same` holds. Each grid says what "the same" is: the department and the code, the code and the charge slip,
// or the code alone.
template <std::ranges::random_access_range Lines, typename Same>
std::optional<int> LineHolding(const Lines& lines, Same same, std::optional<int> except = std::nullopt)
{
    for (int row = 0; row < static_cast<int>(std::ranges::size(lines)); ++row) {
        if (row != except && same(lines[row]))
            return row;
    }
    return std::nullopt;
}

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
    // in the editor to be corrected, unless the refusal wrote the cell anew or took the text back.
    virtual std::optional<Cell> Enter(Cell cell, const QString& typed) = 0;

    // Asked by the grid after each Enter: whether a refusal took back what was typed, so that the editor on that cell
    // is emptied whatever the cell holds now. Asking forgets it.
    bool TookBackTyped() { return std::exchange(m_tookBackTyped, false); }

    // The user moved to another cell without Enter. Unless this keeps what was typed, it is dropped.
    virtual void Leave(Cell /*cell*/, const QString& /*typed*/) {}

    // Where End goes, in a grid that steps with Home and End: the same cell stays there. Nothing leaves it to the
    // grid, which goes to the nearest editable cell on the right.
    virtual std::optional<Cell> End(Cell /*cell*/) const { return std::nullopt; }

protected:
    // The refusal of an item that another line already holds: the line that holds it, where there is one. The step
    // then refuses what was typed, and the editor is emptied with the cell, so that the next Enter does not offer it
    // again. What the line itself keeps is the step's to say.
    template <std::ranges::random_access_range Lines, typename Same>
    std::optional<int> RefuseRepeated(const Lines& lines, int row, Same same)
    {
        const auto found = LineHolding(lines, same, row);
        m_tookBackTyped = m_tookBackTyped || found.has_value();
        return found;
    }

private:
    bool m_tookBackTyped = false;
};

} // namespace base
