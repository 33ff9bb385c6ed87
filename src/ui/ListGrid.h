// The read-only, sortable list that shows result rows everywhere in the program.
#pragma once

#include "db/Rows.h"
#include "ui/Look.h"
#include "ui/WholeRowsTable.h"

#include <QColor>

#include <functional>

namespace ui {

struct ListColumn
{
    enum class Kind { Text, Number, Amount, Date }; // Amount: two decimals; Date: without its time

    QString Caption;
    db::Column Source;
    int Width = 0; // in pixels; columns of 0 share what is left
    Kind What = Kind::Text;
};

class RowsModel;

// Enter and a double click choose the current row; Tab leaves the list. A list that the keyboard or the program
// brings the focus to shows a current row at once, the first unless one is current already, so that Enter acts. No
// row shows the focus but the current one.
class ListGrid : public WholeRowsTable
{
    Q_OBJECT

public:
    enum class Sorting { None, ByValue, ByText }; // ByText: as the cells read, dates too

    explicit ListGrid(QWidget* parent = nullptr);

    // Without columns of its own the list shows the result's, under their names.
    void SetColumns(std::vector<ListColumn> columns);
    // Shows the rows in their own order, with none current.
    void SetRows(const db::Rows& rows);
    // Likewise, but keeps the order that the user chose and the place scrolled to.
    void RefreshRows(const db::Rows& rows);
    void Clear() { SetRows({}); }

    // A click on a heading sorts by it and flips the order, one order for all columns. ByValue unless set.
    void SetSorting(Sorting sorting) { m_sorting = sorting; }
    // Rows for which this answers true stand out, in the look that the mark names.
    void SetMarking(std::function<bool(const db::Row&)> isMarked, RowMark mark = RowMark::Cancellation);
    // A picture before the first cell of each row. It is asked for once, when the rows are set.
    void SetRowIcons(std::function<QIcon(const db::Row&)> iconOf);
    // A background for each row, asked for once when the rows are set; an invalid colour leaves the row as it is.
    void SetRowColours(std::function<QColor(const db::Row&)> colourOf);
    // What a list without rows says in their place.
    void SetEmptyText(const QString& text);
    const QString& EmptyText() const { return m_emptyText; }

    int RowCount() const;
    // Positions count from 0, in the order shown.
    db::Row RowAt(int position) const;
    std::optional<db::Row> CurrentRow() const;
    int CurrentPosition() const; // -1: none
    void SetCurrentPosition(int position);
    // Makes the first row that matches current, or none, without a signal.
    void Highlight(const std::function<bool(const db::Row&)>& matches);
    // Takes the focus, and makes the first row current if none is. An empty list does neither.
    void TakeFocus();
    // Makes the list as high as its heading, so many whole rows and a horizontal scroll bar that is always there,
    // so that no row is cut, however wide its columns. Call it once the columns are set.
    void ShowRows(int rows);

signals:
    // By key, mouse or SetCurrentPosition; not by new rows or sorting.
    void CurrentRowChanged(const db::Row& row);
    void Chosen(const db::Row& row);
    // Enter, or a double click, on a list without a current row: an empty one, for instance.
    void NothingChosen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void LayOutColumns();
    void SortBy(int column);
    void ChooseCurrent();

    RowsModel* m_model;
    Sorting m_sorting = Sorting::ByValue;
    bool m_isAscending = false;
    bool m_isSorting = false;
    QString m_emptyText;
};

// The look and the row height that all grids share.
void StyleAsGrid(QTableView* grid);

} // namespace ui
