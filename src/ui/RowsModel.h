// The table model under ListGrid. It reads the result rows in place, and writes a cell's text only when asked.
#pragma once

#include "ui/ListGrid.h"

#include <QAbstractTableModel>

namespace ui {

class RowsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetColumns(std::vector<ListColumn> columns);
    void SetRows(const db::Rows& rows);
    void SetMarking(std::function<bool(const db::Row&)> isMarked, RowMark mark)
    {
        m_isMarked = std::move(isMarked);
        m_mark = mark;
    }
    void SetRowIcons(std::function<QIcon(const db::Row&)> iconOf) { m_iconOf = std::move(iconOf); }
    void SetRowColours(std::function<QColor(const db::Row&)> colourOf) { m_colourOf = std::move(colourOf); }
    // Selections follow their rows.
    void Sort(int column, bool ascending, bool byText);

    const std::vector<ListColumn>& Columns() const { return m_columns; }
    bool HasOwnColumns() const { return m_hasOwnColumns; }
    db::Row RowAt(int position) const { return m_rows[m_order.at(position)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QVariant& Value(int row, int column) const { return m_rows.Cell(row, m_sources[column]); }
    QString Text(int row, int column) const;
    QVariant Alignment(int column) const;

    std::vector<ListColumn> m_columns;
    bool m_hasOwnColumns = false;
    db::Rows m_rows;
    std::vector<int> m_sources; // the result's column for each of ours
    std::vector<int> m_order;   // the result's row at each position
    std::function<bool(const db::Row&)> m_isMarked;
    RowMark m_mark = RowMark::Cancellation;
    std::vector<bool> m_marks;
    std::function<QIcon(const db::Row&)> m_iconOf;
    std::vector<QIcon> m_icons;
    std::function<QColor(const db::Row&)> m_colourOf;
    std::vector<QColor> m_colours;
};

} // namespace ui
