/*
 * Feeds a table view from a query result without copying its cells into items. SetRows works out
 * beforehand where each column comes from and which mark, icon and colour each row has. These stay
 * in the result's order; sorting rearranges only m_order, which leads from a position on screen to
 * a result row. The marking, icon and colour functions are asked only in SetRows, so they must be
 * set before it.
 */
#include "ui/RowsModel.h"

#include "base/Dates.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "ui/Look.h"

#include <numeric>

namespace ui {
namespace {

using Kind = ListColumn::Kind;

// Used when the list has no columns of its own: one for each column of the result, under the
// result's name for it.
std::vector<ListColumn> ColumnsOf(const db::Rows& rows)
{
    std::vector<ListColumn> columns;
    columns.reserve(rows.Columns().size());
    for (int i = 0; i < rows.Columns().size(); ++i)
        columns.push_back({rows.Columns()[i], i});
    return columns;
}

// Nulls and texts have no size, and sort before all that have one.
std::optional<double> SizeOf(const QVariant& value, Kind kind)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return static_cast<double>(value.toDateTime().toMSecsSinceEpoch());
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    // Text counts as a number only in a column of numbers or amounts; elsewhere "10" sorts as
    // text, before "9".
    return kind == Kind::Number || kind == Kind::Amount ? base::PlainNumber(value.toString()) : std::nullopt;
}

} // namespace

void RowsModel::SetColumns(std::vector<ListColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // An empty set of columns hands the choice back to each result.
    m_hasOwnColumns = !m_columns.empty();
    // The sources still belong to the old columns, so no row may be shown until SetRows matches
    // them anew.
    m_order.clear();
    endResetModel();
}

void RowsModel::SetRows(const db::Rows& rows)
{
    // All that can fail comes first: painting must not throw.
    std::vector<ListColumn> columns = m_hasOwnColumns ? m_columns : ColumnsOf(rows);
    std::vector<int> sources;
    // An empty result has no cells to read, so its columns are not looked up.
    for (size_t i = 0; i < columns.size() && !rows.IsEmpty(); ++i)
        sources.push_back(columns[i].Source.PositionIn(rows.Columns()));
    // There is always one mark for each row, while icons and colours stay empty without their
    // function; data therefore tests only those two for emptiness.
    std::vector<bool> marks(rows.Count());
    for (int i = 0; m_isMarked && i < rows.Count(); ++i)
        marks[i] = m_isMarked(rows[i]);
    std::vector<QIcon> icons;
    for (int i = 0; m_iconOf && i < rows.Count(); ++i)
        icons.push_back(m_iconOf(rows[i]));
    std::vector<QColor> colours;
    for (int i = 0; m_colourOf && i < rows.Count(); ++i)
        colours.push_back(m_colourOf(rows[i]));

    beginResetModel();
    m_columns = std::move(columns);
    m_sources = std::move(sources);
    m_marks = std::move(marks);
    m_icons = std::move(icons);
    m_colours = std::move(colours);
    m_rows = rows;
    m_order.resize(rows.Count());
    // New rows start in the result's order, 0, 1, 2 and so on; an earlier sort is not kept.
    std::iota(m_order.begin(), m_order.end(), 0);
    endResetModel();
}

// Rows without a size compare by their text in capitals, rows with one by size alone. Ascending,
// an empty amount, 9 and 100 stay in that order; by text, 100 comes before 9.
void RowsModel::Sort(int column, bool ascending, bool byText)
{
    std::vector<std::pair<std::optional<double>, QString>> keys;
    keys.reserve(m_order.size());
    // Goes through result rows, not positions, because the comparison looks keys up by the row
    // numbers held in m_order.
    for (int row = 0; row < rowCount(); ++row) {
        const auto size = byText ? std::nullopt : SizeOf(Value(row, column), m_columns[column].What);
        keys.emplace_back(size, size ? QString() : Text(row, column).toUpper());
    }

    // Views note their selections as persistent indexes on this signal, so it must come before the
    // order changes.
    emit layoutAboutToBeChanged();
    const std::vector<int> before = m_order;
    // Stable, and descending swaps the operands rather than reversing the list: equal rows keep
    // their present order both ways, so a sort by one column survives within a later sort by
    // another.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    for (const QModelIndex& held : persistentIndexList()) {
        // If the order goes from 0, 1, 2 to 2, 0, 1, an index held at position 0 moves to position
        // 1, where its row now is.
        const auto position = std::find(m_order.begin(), m_order.end(), before[held.row()]) - m_order.begin();
        changePersistentIndex(held, index(static_cast<int>(position), held.column()));
    }
    emit layoutChanged();
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows beneath a cell, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int RowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const
{
    // From here on, row is the result's row, by which the marks, icons and colours are kept.
    const int row = m_order[index.row()];
    if (role == Qt::DisplayRole)
        return Text(row, index.column());
    if (role == Qt::TextAlignmentRole)
        return Alignment(index.column());
    const bool isCancellation = m_marks[row] && m_mark == RowMark::Cancellation;
    if (role == Qt::BackgroundRole && isCancellation)
        return colour::Marked;
    if (role == Qt::ForegroundRole && m_marks[row])
        return isCancellation ? colour::MarkedText : colour::NoLongerPending;
    // Reached by a cancellation never, by other rows if they have a colour: a row no longer
    // pending keeps its own background under red text. An invalid colour leaves the list's
    // background.
    if (role == Qt::BackgroundRole && !m_colours.empty() && m_colours[row].isValid())
        return m_colours[row];
    if (role == Qt::DecorationRole && index.column() == 0 && !m_icons.empty())
        return m_icons[row];
    return {};
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].Caption;
    return role == Qt::TextAlignmentRole ? Alignment(section) : QVariant();
}

QString RowsModel::Text(int row, int column) const
{
    const QVariant& value = Value(row, column);
    const Kind kind = m_columns[column].What;
    if (kind == Kind::Date && value.typeId() == QMetaType::QDateTime)
        return base::FormatDate(value.toDate());
    // An amount that can't be read as a number falls through and is shown as it came.
    if (const auto amount = kind == Kind::Amount ? SizeOf(value, kind) : std::nullopt)
        return base::FormatAmount(*amount);
    return base::ValueText(value);
}

// Shared by cells and headers, so a caption lines up with its values.
QVariant RowsModel::Alignment(int column) const
{
    const Kind kind = m_columns[column].What;
    return static_cast<int>(Qt::AlignVCenter |
                            (kind == Kind::Number || kind == Kind::Amount ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace ui
