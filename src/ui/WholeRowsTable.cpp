#include "ui/WholeRowsTable.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace ui {

WholeRowsTable::WholeRowsTable(QWidget* parent) : QTableView(parent)
{
    setVerticalScrollMode(ScrollPerItem); // the top row is whole, wherever the table is scrolled to
}

// However high the layout makes it, a table shows whole rows, so that no row is cut wherever it is scrolled to.
// The table lays out its viewport anew each time, and each change of the viewport lays it out again.
void WholeRowsTable::updateGeometries()
{
    if (m_isFitting)
        return;
    const QScopedValueRollback fitting(m_isFitting, true);
    // A scroll bar that comes or goes with the height changes the width; the table is laid out again for it.
    for (int pass = 0; pass < 3; ++pass) {
        QTableView::updateGeometries();
        const int width = viewport()->width();
        LeaveOutPartOfARow();
        if (viewport()->width() == width)
            break;
    }
}

// What would hold part of a row is left under the last whole one. The scroll range, which counts whole rows, stays;
// the rows, which the table aligned to the bottom of the viewport before, start at its top again.
void WholeRowsTable::LeaveOutPartOfARow()
{
    QHeaderView* rows = verticalHeader();
    const int rowHeight = rows->defaultSectionSize();
    const int height = viewport()->height();
    if (height <= rowHeight || height % rowHeight == 0)
        return;
    QMargins margins = viewportMargins();
    margins.setBottom(height % rowHeight);
    setViewportMargins(margins);
    rows->setGeometry(rows->x(), rows->y(), rows->width(), viewport()->height());
    QMetaObject::invokeMethod(rows, "updateGeometries");
    rows->setOffsetToSectionPosition(verticalScrollBar()->value());
}

} // namespace ui
