/*
 * Shows a table of readings and lets the user type into it through one line editor that is moved
 * from cell to cell. Each keystroke goes straight into the current cell, so the cells hold the
 * values and the returned fields read them from there. SetUp must run before the grid is used,
 * since it creates the editor. Nearly every move of the grid's own goes through MoveTo, which
 * keeps to the stored rows and skips the passed-over columns; a change of cell closes the editor
 * and notes the text that Escape brings back.
 */
#include "treatment_sheets/ReadingsGrid.h"

#include "treatment_sheets/Typing.h"
#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui/Look.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace treatment_sheets {
namespace {

constexpr qsizetype LongestReading = 20;

} // namespace

// May be called again with another layout. Each call throws away the old cells and returns fields
// tied to the new ones, so fields from an earlier call must not be used any more.
std::vector<ui::Field> ReadingsGrid::SetUp(const Layout& layout)
{
    const bool isFirstLayout = m_editor == nullptr;
    m_autoReturn = layout.AutoReturn;
    m_storedRows = layout.Stored.Rows;
    m_returnColumn = layout.ReturnColumn;
    m_firstSidewaysColumn = layout.FirstSidewaysColumn;
    m_passedOver = layout.PassedOver;
    // Comes before anything that changes the current cell, because HideCellEditor uses the editor
    // without checking that it exists.
    if (isFirstLayout)
        SetUpEditor(layout.EditorName);
    HideCellEditor();
    clear();

    ui::StyleAsGrid(this);
    setRowCount(layout.RowsShown);
    setColumnCount(static_cast<int>(layout.Headings.size()));
    setHorizontalHeaderLabels(layout.Headings);
    verticalHeader()->hide();
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    if (layout.FillsItsHeight) {
        // The height is measured while the rows still have their natural size; once they stretch,
        // their length follows the grid instead.
        setMinimumHeight(header->sizeHint().height() + verticalHeader()->length() + 4);
        verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }

    // Only the grid that has the focus marks its cell strongly.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     layout.TintsCurrentCell ? ui::colour::Focus : colours.color(QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ui::colour::Ink);
    setPalette(colours);

    std::vector<ui::Field> fields;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            setItem(row, column, cell);
            // A stored cell is named by its column and its row counted from 1: column "BP" in the
            // third row gives "BP3". The layout must therefore name a stored column for each
            // heading. Rows below the stored ones only fill the space and cannot be chosen.
            if (row < m_storedRows) {
                fields.push_back(CellField(layout.Stored.Columns[column] + QString::number(row + 1), cell));
            } else {
                cell->setFlags(Qt::NoItemFlags);
                cell->setBackground(ui::colour::Paper);
            }
        }
    }
    for (int column = 0; column < columnCount(); ++column)
        setColumnHidden(column, std::ranges::count(layout.HiddenColumns, column) > 0);
    // A hidden first column cannot hold the current cell, so the grid then starts at the first
    // column that sideways moves reach.
    const int first = std::ranges::count(layout.HiddenColumns, 0) > 0 ? m_firstSidewaysColumn : 0;
    if (rowCount() > 0)
        setCurrentCell(0, first);

    // The handlers below belong to the grid and its header, which outlive a layout. Connecting
    // them again would make them run twice.
    if (!isFirstLayout)
        return fields;
    ui::OnClick(m_autoReturn, [this] { setFocus(); });
    ui::OnEvent(header->viewport(), QEvent::MouseButtonPress, [this](QEvent* event) {
        const auto* press = static_cast<QMouseEvent*>(event);
        HideCellEditor();
        // A right click on a heading goes to the top cell of that column. columnAt gives -1 beside
        // the columns, which the maximum turns into the first sideways column.
        if (press->button() == Qt::RightButton)
            MoveTo(0, std::max(m_firstSidewaysColumn, columnAt(press->pos().x())));
        return false;
    });
    return fields;
}

void ReadingsGrid::SetUpEditor(const QString& name)
{
    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(name);
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->hide();
    // textEdited comes only from the user's typing, not from setText, so ShowCellEditor does not
    // set it off. A current cell exists whenever the editor is open.
    ui::Connect(m_editor, &QLineEdit::textEdited, this, [this] { currentItem()->setText(m_editor->text()); });
    ui::OnEvent(m_editor, QEvent::KeyPress,
                [this](QEvent* event) { return HandleEditorKey(*static_cast<QKeyEvent*>(event)); });
    ui::OnLeave(m_editor, [this] { m_editor->hide(); });
}

ui::Field ReadingsGrid::CellField(const QString& name, QTableWidgetItem* cell)
{
    const auto show = [this, cell](const QString& text) {
        cell->setText(text);
        // A value loaded into the current cell also becomes the one that Escape restores;
        // otherwise Escape would bring back the text from before the load.
        if (cell == currentItem())
            m_savedText = text;
    };
    return {name, show, [cell](QString& text) { text = cell->text(); }};
}

void ReadingsGrid::keyPressEvent(QKeyEvent* event)
{
    // After a click beside the readings no cell is current: only a move or a click chooses one.
    const QList<int> editingKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Backspace};
    if (!currentItem()) {
        if (!IsCharacter(*event) && !editingKeys.contains(event->key()))
            QTableWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return MoveToNextCell();
    case Qt::Key_Escape:
        // The key counts as handled, so it does not go on to the window around the grid.
        return;
    case Qt::Key_F2:
        return ShowCellEditor(currentItem()->text());
    case Qt::Key_Backspace:
        // Opens the editor with the last character gone: "120" becomes "12". An empty cell stays
        // empty, since left() returns the whole text for a negative length.
        return ShowCellEditor(currentItem()->text().left(currentItem()->text().size() - 1));
    default:
        if (IsCharacter(*event))
            ShowCellEditor(event->text());
        else if (!m_editor->isVisible()) // not a key that the editor passed up
            QTableWidget::keyPressEvent(event);
    }
}

// Returns true for keys it has dealt with and false for those the editor should handle itself.
bool ReadingsGrid::HandleEditorKey(const QKeyEvent& key)
{
    const int row = currentRow();
    const int column = currentColumn();
    const int lastColumn = columnCount() - 1;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        HideCellEditor();
        MoveToNextCell();
        return true;
    case Qt::Key_Escape:
        // Restores the text the cell had when it became current, in the cell as well as in the
        // editor, which stays open.
        ShowCellEditor(m_savedText);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        MoveTo(key.key() == Qt::Key_Up ? row - 1 : row + 1, column);
        return true;
    case Qt::Key_Left:
        // Left leaves the cell only from the very start of the text with nothing selected; before
        // that it moves the cursor within the text.
        if (m_editor->cursorPosition() > 0 || m_editor->hasSelectedText())
            return false;
        // Wraps round to the row above. With five columns and sideways moves starting at column 1,
        // Left from row 2, column 1 goes to row 1, column 4, and Right goes back the same way.
        // Beyond the first or last stored row MoveTo does nothing.
        column > m_firstSidewaysColumn ? MoveTo(row, column - 1) : MoveTo(row - 1, lastColumn);
        return true;
    case Qt::Key_Right:
        if (m_editor->cursorPosition() < m_editor->text().size() || m_editor->hasSelectedText())
            return false;
        column < lastColumn ? MoveTo(row, column + 1) : MoveTo(row + 1, m_firstSidewaysColumn);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        HideCellEditor(); // so that Tab goes on from the grid's place in the order
        return false;
    default:
        return false;
    }
}

void ReadingsGrid::mousePressEvent(QMouseEvent* event)
{
    HideCellEditor();
    const QModelIndex pressed = indexAt(event->pos());
    if (!pressed.isValid() || pressed.row() >= m_storedRows) {
        // Keys typed next must not land in a reading that the user left behind.
        setCurrentIndex({});
        clearSelection();
        return;
    }
    if (event->button() == Qt::LeftButton && IsPassedOver(pressed.column()))
        MoveTo(pressed.row(), pressed.column());
    else if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    else if (event->button() == Qt::RightButton && pressed.column() < m_firstSidewaysColumn)
        MoveTo(pressed.row(), m_firstSidewaysColumn);
}

void ReadingsGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    HideCellEditor();
    // Taken as the cell becomes current, before any typing can change it.
    m_savedText = current.data().toString();
    QTableWidget::currentChanged(current, previous);
}

// The editor lies over the cell without belonging to the table's layout, so it has to be placed
// again whenever the layout changes. The table can call this before SetUp has made the editor.
void ReadingsGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    if (m_editor)
        m_editor->setGeometry(visualRect(currentIndex()));
}

void ReadingsGrid::ShowCellEditor(const QString& text)
{
    currentItem()->setText(text);
    // Set before the text, because setText cuts to the limit. A stored reading of 26 characters
    // raises the limit to 26, so opening it loses nothing.
    m_editor->setMaxLength(static_cast<int>(std::max(LongestReading, text.size())));
    m_editor->setText(text);
    m_editor->setGeometry(visualRect(currentIndex()));
    m_editor->show();
    m_editor->setFocus();
}

void ReadingsGrid::HideCellEditor()
{
    // The grid takes the focus first, because hiding a widget that has it would pass it on to
    // another one.
    if (window()->focusWidget() == m_editor)
        setFocus();
    m_editor->hide();
}

// At the end of a row it goes on to the next: to the return column when auto-return is ticked,
// otherwise down the same column. After the last stored row it stays where it is.
void ReadingsGrid::MoveToNextCell()
{
    if (currentColumn() < columnCount() - 1)
        MoveTo(currentRow(), currentColumn() + 1);
    else
        MoveTo(currentRow() + 1, m_autoReturn->isChecked() ? m_returnColumn : currentColumn());
}

QModelIndex ReadingsGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    if (next.isValid() && IsPassedOver(next.column()))
        return model()->index(next.row(), next.column() + 1);
    return next;
}

// The last column never counts as passed over, so there is always a column to the right to go to,
// and the loop in MoveTo ends inside the table.
bool ReadingsGrid::IsPassedOver(int column) const
{
    return std::ranges::count(m_passedOver, column) > 0 && column + 1 < columnCount();
}

// Callers may pass a row just above or below the stored ones without checking; such a move is
// ignored and an open editor stays open.
void ReadingsGrid::MoveTo(int row, int column)
{
    if (row < 0 || row >= m_storedRows)
        return;
    while (IsPassedOver(column))
        ++column;
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
    setFocus();
}

} // namespace treatment_sheets
