/*
 * Shows the rows of a RowsModel as whole-row lines and turns clicks, keys and focus changes into
 * signals. The selection, not Qt's current index, says which row is current, and the signals carry
 * that row. Columns and rows go into the model first, and the header is laid out from it
 * afterwards. While a heading's click sorts, m_isSorting keeps the selection's changes from being
 * reported.
 */
#include "ui/ListGrid.h"

#include "ui/Look.h"
#include "ui/RowsModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace ui {

void StyleAsGrid(QTableView* grid)
{
    constexpr int RowHeight = 24;
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid->setTabKeyNavigation(false);
    grid->setCornerButtonEnabled(false);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
}

ListGrid::ListGrid(QWidget* parent) : WholeRowsTable(parent), m_model(new RowsModel(this))
{
    setModel(m_model);
    StyleAsGrid(this);
    setSelectionBehavior(SelectRows);
    setAlternatingRowColors(true);
    verticalHeader()->hide();

    // A click on a heading sorts, and must not select its column.
    disconnect(horizontalHeader(), nullptr, this, SLOT(selectColumn(int)));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListGrid::SortBy);
    connect(this, &QTableView::doubleClicked, this, &ListGrid::ChooseCurrent);
}

void ListGrid::ShowRows(int rows)
{
    // The style has to be applied first, since the frame and the heading's height depend on it.
    // Ten rows of 24 pixels take 240; the frame, the heading and the scroll bar come on top.
    ensurePolished();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedHeight(2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                   rows * verticalHeader()->defaultSectionSize() + horizontalScrollBar()->sizeHint().height());
}

void ListGrid::SetColumns(std::vector<ListColumn> columns)
{
    m_model->SetColumns(std::move(columns));
    LayOutColumns();
}

void ListGrid::SetRows(const db::Rows& rows)
{
    m_model->SetRows(rows);
    // The rows come in an order of their own, so the arrow of an earlier sort would no longer be
    // true.
    horizontalHeader()->setSortIndicatorShown(false);
    // A result that brings its own columns may have others than the last one. The list's own
    // columns are left alone, and so keep the widths that the user dragged.
    if (!m_model->HasOwnColumns())
        LayOutColumns();
}

void ListGrid::RefreshRows(const db::Rows& rows)
{
    // Read before the rows change, and set back only after the pending layout has run: until then
    // the bar's range does not fit the new rows. A value past the new end is cut to the bar's
    // maximum.
    const int scrolled = verticalScrollBar()->value();
    m_model->SetRows(rows);
    // SetRows hides the arrow and SortBy shows it, so a visible arrow means that there is an order
    // to restore.
    if (horizontalHeader()->isSortIndicatorShown())
        m_model->Sort(horizontalHeader()->sortIndicatorSection(), m_isAscending, m_sorting == Sorting::ByText);
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolled);
}

void ListGrid::SetRowIcons(std::function<QIcon(const db::Row&)> iconOf)
{
    m_model->SetRowIcons(std::move(iconOf));
}

void ListGrid::SetRowColours(std::function<QColor(const db::Row&)> colourOf)
{
    m_model->SetRowColours(std::move(colourOf));
}

void ListGrid::SetMarking(std::function<bool(const db::Row&)> isMarked, RowMark mark)
{
    m_model->SetMarking(std::move(isMarked), mark);
}

void ListGrid::SetEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

int ListGrid::RowCount() const
{
    return m_model->rowCount();
}

db::Row ListGrid::RowAt(int position) const
{
    return m_model->RowAt(position);
}

std::optional<db::Row> ListGrid::CurrentRow() const
{
    const int position = CurrentPosition();
    return position < 0 ? std::nullopt : std::optional(RowAt(position));
}

// The row that the user sees highlighted. Qt also has a "current index", which it moves unseen on getting the focus.
int ListGrid::CurrentPosition() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListGrid::SetCurrentPosition(int position)
{
    selectionModel()->setCurrentIndex(m_model->index(position, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListGrid::Highlight(const std::function<bool(const db::Row&)>& matches)
{
    // A current row that matches stays current, even if an earlier row matches as well.
    if (const auto row = CurrentRow(); row && matches(*row))
        return;
    int position = 0;
    // Without a match the position ends at RowCount(), which names no row, and so none becomes
    // current.
    while (position < RowCount() && !matches(RowAt(position)))
        ++position;
    // Silences the list's own signals only; the selection model still tells the view, so the
    // highlight moves.
    const QSignalBlocker quiet(this);
    SetCurrentPosition(position);
}

void ListGrid::TakeFocus()
{
    if (RowCount() == 0)
        return;
    setFocus();
    // In a window that is not active yet the focus arrives later, so the row is made current here
    // and not left to focusInEvent.
    if (CurrentPosition() < 0)
        SetCurrentPosition(0);
}

void ListGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // A click makes its own row current, and the window's coming to the front changes nothing: the row that Qt makes
    // current unseen would show the focus on a row that nothing acts on, so none shows it until one is chosen.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason)
        return;
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        if (CurrentPosition() < 0)
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (RowCount() > 0 && CurrentPosition() < 0)
        SetCurrentPosition(0);
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            ChooseCurrent();
    } else if (key == Qt::Key_Home || (CurrentPosition() < 0 && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        // With no row selected, Up and Down both start at the first one; Qt would move on from its
        // unseen current index.
        SetCurrentPosition(0);
    } else if (key == Qt::Key_End) {
        SetCurrentPosition(RowCount() - 1);
    } else {
        QTableView::keyPressEvent(event);
    }
}

// Below the rows, or on an empty list, a double click is still the user's choice, and some windows answer it.
void ListGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // A double click on a row reaches ChooseCurrent through the doubleClicked signal, so only one
    // that hits no row is answered here.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid() && CurrentPosition() < 0)
        emit NothingChosen();
}

void ListGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (RowCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(colour::Quiet);
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
}

void ListGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // The base class goes first, so that the view is up to date when a listener asks it. A
    // selection that becomes empty is not reported.
    if (const auto row = CurrentRow(); row && !m_isSorting)
        emit CurrentRowChanged(*row);
}

void ListGrid::LayOutColumns()
{
    QHeaderView* header = horizontalHeader();
    bool anyStretches = false;
    for (int i = 0; i < m_model->columnCount(); ++i) {
        // Widths of 80, 0 and 120 stretch the middle column over what is left. With 80 and 120
        // alone none stretches, so the last column does, and no gap stays at the right.
        const int width = m_model->Columns()[i].Width;
        anyStretches |= width == 0;
        header->setSectionResizeMode(i, width == 0 ? QHeaderView::Stretch : QHeaderView::Interactive);
        // A column starts no narrower than its heading needs, even if its given width is smaller.
        if (width > 0)
            header->resizeSection(i, std::max(width, header->sectionSizeHint(i)));
    }
    header->setStretchLastSection(!anyStretches);
}

void ListGrid::SortBy(int column)
{
    if (m_sorting == Sorting::None)
        return;
    const QScopedValueRollback sorting(m_isSorting, true);
    // Starts as false, so the first click on a heading sorts upwards.
    m_isAscending = !m_isAscending;
    m_model->Sort(column, m_isAscending, m_sorting == Sorting::ByText);
    horizontalHeader()->setSortIndicator(column, m_isAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
}

void ListGrid::ChooseCurrent()
{
    if (const auto row = CurrentRow())
        emit Chosen(*row);
    else
        emit NothingChosen();
}

} // namespace ui
