/*
 * Keeps one line editor open over the current cell and turns keys into moves between cells or into
 * calls on the rules, which own the text. Keys typed in the editor come through the delegate's
 * event filter, those of the grid itself through keyPressEvent, and both end in HandleKey. Enter
 * hands the text to the rules' Enter, a change of current cell hands it to their Leave, and both
 * then run Reload, which closes the editor, matches the row count to the rules and opens a new
 * editor. SetUp has to come before the first Reload, which reads the rules.
 */
#include "ui/EntryGrid.h"

#include "ui/Guard.h"
#include "ui/ListGrid.h"
#include "ui/Look.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace ui {
namespace {

// An invalid index gives {-1, -1}, so a grid without a current cell reports that.
base::Cell CellOf(const QModelIndex& index)
{
    return {index.row(), index.column()};
}

Qt::Alignment AlignmentOf(const EntryColumn& column)
{
    return Qt::AlignVCenter | (column.IsNumber ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

// Stores no text, only the number of rows last announced to the view. Text is read from the rules
// whenever the view asks for it.
class EntryGrid::Model : public QAbstractTableModel
{
public:
    explicit Model(EntryGrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

    // Resets everything, since SetUp may change the columns too; Refresh announces rows alone.
    void Reset()
    {
        beginResetModel();
        m_rowCount = m_grid.m_rules->RowCount();
        endResetModel();
    }

    // Keeps the current cell and the scroll position.
    void Refresh()
    {
        // Rows are added or removed at the end, wherever the rules changed them: from 5 rows to 3,
        // the view is told that rows 3 and 4 go. The texts come out right because they are read
        // anew.
        const int wanted = m_grid.m_rules->RowCount();
        if (wanted > m_rowCount) {
            beginInsertRows({}, m_rowCount, wanted - 1);
            m_rowCount = wanted;
            endInsertRows();
        } else if (wanted < m_rowCount) {
            beginRemoveRows({}, wanted, m_rowCount - 1);
            m_rowCount = wanted;
            endRemoveRows();
        }
        // No dataChanged is emitted for changed texts, so the repaint is what brings them to the
        // screen.
        m_grid.viewport()->update();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rowCount; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_grid.m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // While the rules ask the user something, the grid may be painted with rows that they have just removed.
        if (role == Qt::DisplayRole && index.row() < m_grid.m_rules->RowCount())
            return m_grid.m_rules->Text(CellOf(index));
        return role == Qt::TextAlignmentRole ? static_cast<int>(AlignmentOf(m_grid.m_columns[index.column()]))
                                             : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The base class numbers the rows from 1.
        if (orientation == Qt::Vertical || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const EntryColumn& column = m_grid.m_columns[section];
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(AlignmentOf(column));
        return role == Qt::DisplayRole ? column.Caption : QVariant();
    }

private:
    EntryGrid& m_grid;
    // Can differ from the rules' count until Refresh, because the view must be told of rows before
    // it sees them.
    int m_rowCount = 0;
};

// Text reaches a cell through the rules alone, never by the editor losing the focus.
class EntryGrid::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(EntryGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const EntryColumn& column = m_grid.m_columns[index.column()];
        auto* editor = new QLineEdit(index.data().toString(), parent);
        editor->setObjectName("txtEntry");
        editor->setAlignment(AlignmentOf(column));
        editor->setFocusPolicy(Qt::ClickFocus);
        // A text already longer than the limit is not cut: with a limit of 5 and 8 characters
        // held, the editor allows 8.
        if (column.MaxLength > 0)
            editor->setMaxLength(std::max<int>(column.MaxLength, editor->text().size()));
        if (column.Filter)
            FilterKeys(editor, column.Filter);
        // "1.2" is accepted, but a second point, as in "1.2.", is not.
        if (column.TakesOnePoint)
            editor->setValidator(new QRegularExpressionValidator(QRegularExpression(R"([^.]*\.?[^.]*)"), editor));
        Adorn(*editor, column);
        return editor;
    }

    // Both do nothing: createEditor has already put the text in, and a later call by the view must
    // not overwrite what was typed or write to the model.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    // Replaces the base class's own handling of Enter, Tab, Esc and lost focus. True stops the key
    // here; false lets the editor have it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && m_grid.HandleKey(*static_cast<QKeyEvent*>(event));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // "12" is painted as "12.00", "12.5" as "12.50" and "-.5" as "-.50"; "12.", "12.50" and an
        // empty text stay as they are.
        static const QRegularExpression lacksCents(R"(^-?(\d+|\d*\.\d)$)");
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_grid.m_columns[index.column()].ShowsCents && lacksCents.match(option->text).hasMatch())
            option->text += option->text.contains('.') ? "0" : ".00";
    }

private:
    void Adorn(QLineEdit& editor, const EntryColumn& column) const
    {
        if (!column.Action.isEmpty()) {
            QAction* action = editor.addAction(Icon("more"), QLineEdit::TrailingPosition);
            action->setObjectName("cmdEntry");
            action->setToolTip(column.Action);
            // Once the click is over: Enter replaces the editor.
            QObject::connect(action, &QAction::triggered, &m_grid, [grid = &m_grid] {
                QMetaObject::invokeMethod(
                    grid, [grid] { grid->PressEnter(); }, Qt::QueuedConnection);
            });
        }
        if (column.Step) {
            for (const auto& [name, by] : {std::pair{"UpDown_Up", 1}, std::pair{"UpDown_Down", -1}}) {
                const int step = by;
                QAction* action =
                    editor.addAction(Icon(step > 0 ? "step-up" : "step-down"), QLineEdit::TrailingPosition);
                action->setObjectName(name);
                // Changes the editor's text alone; the rules hear of it on Enter or when the cell
                // is left.
                QObject::connect(action, &QAction::triggered, &editor, [&editor, step, change = column.Step] {
                    editor.setText(change(editor.text(), step));
                });
            }
        }
    }

    EntryGrid& m_grid;
};

EntryGrid::EntryGrid(QWidget* parent) : WholeRowsTable(parent), m_model(new Model(*this))
{
    setModel(m_model);
    setItemDelegate(new Delegate(*this));
    StyleAsGrid(this);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setMinimumWidth(30);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// The old editor closes while its cell still exists, the columns and rules are in place before
// Reset reads them, and the widths come after it, when the header has its sections.
void EntryGrid::SetUp(std::vector<EntryColumn> columns, base::EntryRules& rules)
{
    CloseEditor();
    m_columns = std::move(columns);
    m_rules = &rules;
    m_model->Reset();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int width = m_columns[i].Width;
        horizontalHeader()->setSectionResizeMode(i, width == 0 ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (width > 0)
            setColumnWidth(i, width);
    }
    Reload({0, 0});
}

void EntryGrid::Reload(base::Cell current)
{
    {
        // Removing rows or setting the current cell calls currentChanged, which would otherwise
        // call Leave and start another Reload. The flag is restored before the editor opens.
        const QScopedValueRollback reloading(m_isReloading, true);
        CloseEditor();
        m_model->Refresh();
        // With 3 rows, row 7 becomes 2 and row -1 becomes 0. Without rows the result is 0, for
        // which the model gives an invalid index, and no editor opens.
        setCurrentIndex(m_model->index(std::max(0, std::min(current.Row, m_model->rowCount() - 1)),
                                       std::max(0, std::min(current.Column, m_model->columnCount() - 1))));
    }
    OpenEditor();
    emit LinesChanged();
}

base::Cell EntryGrid::CurrentCell() const
{
    return CellOf(currentIndex());
}

QString EntryGrid::TypedText() const
{
    return m_editor ? m_editor->text() : currentIndex().data().toString();
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(*event))
        return;
    // Keys without text, such as Page Down, keep their usual effect in a table.
    if (event->text().isEmpty())
        QTableView::keyPressEvent(event);
    else
        event->ignore(); // no jumping to the row that begins with the letter
}

void EntryGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call): the view's would move the cell
    if (m_editor)
        m_editor->setFocus();
}

bool EntryGrid::focusNextPrevChild(bool next)
{
    if (!next && m_rules && currentIndex().isValid() && StepSideways(-1))
        return true;
    // Tab starts from the grid's place in the order, not the editor's, which was made last.
    const auto editor = std::exchange(m_editor, nullptr);
    // m_editor is null at this point, or focusInEvent would pass the focus straight back to the
    // editor.
    setFocus();
    const bool moved = QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    m_editor = editor;
    // The focus found nowhere else to go, so the editor gets it back.
    if (m_editor && hasFocus())
        m_editor->setFocus();
    return moved;
}

void EntryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Must be read before CloseEditor, which empties m_editor.
    const QString typed = m_editor ? m_editor->text() : previous.data().toString();
    CloseEditor();
    QTableView::currentChanged(current, previous);
    if (m_isReloading || !m_rules)
        return;
    // The rules get the text even if it is unchanged. They may alter lines in answer, hence the
    // Reload that follows.
    if (previous.isValid())
        Guard(this, [&] { m_rules->Leave(CellOf(previous), typed); });
    Reload();
}

// True means that the key is used up; false passes it on to the editor or the table.
bool EntryGrid::HandleKey(const QKeyEvent& key)
{
    if (!currentIndex().isValid())
        return false;
    // Arrows on the numeric keypad carry KeypadModifier and still count as plain.
    const bool isPlain = !(key.modifiers() & ~Qt::KeypadModifier);
    const bool arrowsStep = isPlain && !(m_stepsWithHomeAndEnd && m_editor);
    // A fully selected text counts as being at both edges, so Left or Right leaves a freshly
    // opened cell at once. An empty text counts too.
    const bool allSelected = !m_editor || m_editor->selectionLength() == m_editor->text().size();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter acts once; its repeats are swallowed.
        if (!key.isAutoRepeat())
            PressEnter();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // On the first or last row there is no sibling that way: the key is swallowed and the
        // typed text stays.
        if (const QModelIndex next =
                currentIndex().siblingAtRow(CurrentCell().Row + (key.key() == Qt::Key_Up ? -1 : 1));
            next.isValid())
            setCurrentIndex(next);
        return true;
    case Qt::Key_Left:
        return arrowsStep && (allSelected || m_editor->cursorPosition() == 0) && StepSideways(-1);
    case Qt::Key_Right:
        return arrowsStep && (allSelected || m_editor->cursorPosition() == m_editor->text().size()) && StepSideways(1);
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!isPlain || !m_stepsWithHomeAndEnd)
            return false;
        // The rules may name the cell that End goes to; if they name none, End steps right as Home
        // steps left.
        if (const auto end = key.key() == Qt::Key_End ? m_rules->End(CurrentCell()) : std::nullopt) {
            if (*end != CurrentCell())
                setCurrentIndex(m_model->index(end->Row, end->Column));
            return true;
        }
        StepSideways(key.key() == Qt::Key_Home ? -1 : 1);
        return true;
    case Qt::Key_Escape:
        // With nothing typed, Esc is left for the window to handle.
        if (TypedText() == currentIndex().data().toString())
            return false;
        if (m_leavesOnEscape) {
            const QString typed = TypedText();
            Guard(this, [&] { m_rules->Leave(CurrentCell(), typed); });
        }
        Reload();
        return true;
    default:
        return false;
    }
}

// Skips cells that are not editable and stays in the line: from column 2, with column 1 locked, a
// step left lands on column 0. False when there is no such cell.
bool EntryGrid::StepSideways(int direction)
{
    base::Cell cell = CurrentCell();
    for (cell.Column += direction; cell.Column >= 0 && cell.Column < m_model->columnCount(); cell.Column += direction) {
        if (m_rules->IsEditable(cell)) {
            setCurrentIndex(m_model->index(cell.Row, cell.Column));
            return true;
        }
    }
    return false;
}

// Unchanged text counts as taken without asking the rules. Otherwise the result is true only when
// they name another cell.
bool EntryGrid::TakeTyped()
{
    if (!m_editor || TypedText() == currentIndex().data().toString())
        return true;
    setFocus(); // the editor then keeps it, whatever the rules answer
    return PressEnter();
}

bool EntryGrid::PressEnter()
{
    // Text, cell and held value are saved first, because Enter may change the lines and Reload
    // discards the editor.
    const QString typed = TypedText();
    const base::Cell cell = CurrentCell();
    const QString held = m_rules->Text(cell);
    std::optional<base::Cell> next;
    const bool isAnswered = Guard(this, [&] { next = m_rules->Enter(cell, typed); });
    // A refusal that wrote the cell anew shows what the line now holds; one that took the text back shows nothing,
    // even where the cell looks as before (an empty code emptied); any other keeps the text to be corrected.
    const bool isTakenBack = m_rules->TookBackTyped() && isAnswered && !next;
    // If the cell held "5", "9x" was typed and the cell still holds "5" with no next cell named,
    // "9x" returns, selected. If the rules wrote "9", that stays. The row is checked first because
    // Enter may have removed it.
    const bool keepsTyped =
        !next && !isTakenBack && (!isAnswered || (cell.Row < m_rules->RowCount() && m_rules->Text(cell) == held));
    Reload(next.value_or(cell));
    // If the row is gone, Reload has landed on another cell, whose text must not be cleared.
    if (m_editor && isTakenBack && CurrentCell() == cell) {
        m_editor->clear();
    } else if (m_editor && keepsTyped) {
        m_editor->setText(typed);
        m_editor->selectAll();
    }
    return next && *next != cell;
}

// Expects the former editor to be closed already, as Reload and currentChanged see to.
void EntryGrid::OpenEditor()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    if (m_rules->IsEditable(CellOf(current))) {
        // Remembered for CloseEditor, which may run when another cell is already current.
        m_edited = current;
        openPersistentEditor(current);
        m_editor = qobject_cast<QLineEdit*>(indexWidget(current));
        m_editor->selectAll();
        // Takes the focus only from the grid itself, so a Reload does not pull it out of another
        // box. CloseEditor leaves it on the grid for this purpose.
        if (window()->focusWidget() == this)
            m_editor->setFocus();
    }
    emit CurrentCellChanged(CellOf(current));
}

void EntryGrid::CloseEditor()
{
    // Emptied before setFocus, or focusInEvent would return the focus to the closing editor. A
    // second call finds nothing and does nothing.
    const auto editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    if (window()->focusWidget() == editor)
        setFocus();
    editor->setObjectName({}); // it is deleted only later, since it may be handling this very key
    closePersistentEditor(m_edited);
}

} // namespace ui
