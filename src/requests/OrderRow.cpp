/*
 * Keeps the order rows in a flat table model and tells attached views of each change. Append,
 * RemoveAt and Clear wrap their edits in Qt's begin and end calls, which must stay paired around
 * the change to m_rows or views will hold wrong indexes. FindEntry and HasExam search the same
 * rows by different keys: the first by list and entry text, the second by department and code.
 */
#include "requests/OrderRow.h"

namespace requests {

// A valid parent has no children, since the rows form a table and not a tree.
int OrdersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int OrdersModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrdersModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const OrderRow& row = m_rows[static_cast<size_t>(index.row())];
    // Alignment is answered before the text roles are filtered; amounts go to the right so that
    // their digits line up.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // The tooltip repeats the cell's text, which lets a value cut off by a narrow column be read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Dept:
        return row.Dept;
    case Code:
        return row.Code;
    case Description:
        return row.Description;
    case Qty:
        return row.Qty;
    case Amount:
        return row.Amount;
    case Section:
        return row.Section;
    case Stat:
        return row.Stat;
    case Remarks:
        return row.Remarks;
    default:
        return {};
    }
}

QVariant OrdersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The captions are indexed by column number, so a new or moved column needs its caption at the
    // same place.
    static const char* const captions[] = {"DEPT",   "CODE",    "DESCRIPTION", "QTY",
                                           "AMOUNT", "SECTION", "STAT",        "REMARKS"};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return captions[section];
    if (role == Qt::TextAlignmentRole)
        return section == Amount ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void OrdersModel::Append(const OrderRow& row)
{
    // The new row's index is the count before the insert: with three rows it is 3, given as both
    // first and last.
    const int position = rowCount();
    beginInsertRows({}, position, position);
    m_rows.push_back(row);
    endInsertRows();
}

// A position out of range is ignored, so the -1 of a failed FindEntry does no harm here.
void OrdersModel::RemoveAt(int position)
{
    if (position < 0 || position >= rowCount())
        return;
    beginRemoveRows({}, position, position);
    m_rows.erase(m_rows.begin() + position);
    endRemoveRows();
}

void OrdersModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// Both texts must match exactly, blanks included; the first match wins.
int OrdersModel::FindEntry(const QString& list, const QString& entryText) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].List == list && m_rows[i].String == entryText)
            return static_cast<int>(i);
    }
    return -1;
}

// Unlike FindEntry this ignores the list and outer blanks, so an exam ordered through another list
// is found too.
bool OrdersModel::HasExam(const QString& department, const QString& code) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const OrderRow& row) {
        return row.Dept.trimmed() == department.trimmed() && row.Code.trimmed() == code.trimmed();
    });
}

} // namespace requests
