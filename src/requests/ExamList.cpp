#include "requests/ExamList.h"

#include "requests/RowPainter.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>
#include <string_view>

namespace requests {
namespace {

// A view's columns by name, each found once, when a row first asks for it: a long view would otherwise have every
// name looked for again in every row.
class ViewColumns
{
public:
    explicit ViewColumns(const db::Rows& rows) : m_rows(rows) {}

    QString Text(const db::Row& row, const char* name, const QString& whenNull = {})
    {
        const auto [found, isNew] = m_positions.try_emplace(name, 0);
        if (isNew)
            found->second = db::Column(name).PositionIn(m_rows.Columns());
        return row.Text(found->second, whenNull);
    }

private:
    const db::Rows& m_rows;
    std::map<std::string_view, int> m_positions;
};

// An exam's name in the room that its code leaves, on as many lines as it needs, and the code right-aligned beside it.
class NameAndCode : public QStyledItemDelegate
{
public:
    NameAndCode(ExamList* list, bool withCodes) : QStyledItemDelegate(list), m_list(list), m_withCodes(withCodes)
    {
        // The rows are measured once for each change of the list, not once for each of their sizes: the list asks
        // for every row's size at each layout, and a tab lays out its lists several times as it opens.
        QAbstractItemModel* rows = list->model();
        for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, changed, this, [this] { m_measures.reset(); });
        connect(rows, &QAbstractItemModel::modelReset, this, [this] {
            m_measures.reset();
            m_rows.Clear();
        });
        connect(rows, &QAbstractItemModel::dataChanged, this, [this] { m_measures.reset(); });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem name = option;
        initStyleOption(&name, index);
        name.rect.setRight(option.rect.right() - Measured(option).CodeRoom);
        m_rows.Paint(painter, name);
        if (!m_withCodes)
            return;
        // The code's cell is the list's own background, or the row's selection: a second pass through the style for it
        // would cost as much again as the row.
        const QRect code = option.rect.adjusted(name.rect.width(), 0, 0, 0);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(code, option.palette.brush(QPalette::Highlight));
        painter->save();
        painter->setFont(name.font);
        painter->setPen(TextPen(name));
        m_rows.Texts().Draw(painter, code.adjusted(0, 0, -Measured(option).Margin, 0), Qt::AlignRight,
                            CodeOf(index.row()), false);
        painter->restore();
    }

    // While every name fits on one line, the list may take all rows as high as the first.
    bool WrapsAName() const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_list);
        const Measures& measured = Measured(option);
        const int room = RoomForNames(option, measured);
        return std::ranges::any_of(measured.NameWidths, [room](int width) { return width >= room; });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Measures& measured = Measured(option);
        // The style wraps the name in the width of its cell, less the check box and the margins of both.
        QStyleOptionViewItem name = option;
        const int room = RoomForNames(option, measured);
        name.rect = QRect(0, 0, std::max(NameCell(measured), 1), 1);
        const int row = index.row();
        const bool isOneLine = row < static_cast<int>(measured.NameWidths.size()) && measured.NameWidths[row] < room;
        if (isOneLine && measured.LineHeight)
            return {m_list->viewport()->width(), *measured.LineHeight};
        const int height = QStyledItemDelegate::sizeHint(name, index).height();
        if (isOneLine)
            measured.LineHeight = height;
        return {m_list->viewport()->width(), height};
    }

private:
    struct Measures
    {
        int Margin = 0; // on each side of a text, as the style leaves it
        int CodeRoom = 0;
        std::vector<int> NameWidths;             // by row
        mutable std::optional<int> LineHeight;   // of a name on one line, as the style lays it out
        mutable std::pair<int, int> Room{-1, 0}; // the width of a name's cell, and the room for the name in it
    };

    // The row less the code's column.
    int NameCell(const Measures& measured) const { return m_list->viewport()->width() - measured.CodeRoom; }

    // Where a name is drawn in its cell, as the rows are painted, found again only when the cell's width changes.
    int RoomForNames(const QStyleOptionViewItem& option, const Measures& measured) const
    {
        const int cell = NameCell(measured);
        if (measured.Room.first != cell) {
            QStyleOptionViewItem name = option;
            name.widget = m_list;
            name.rect = QRect(0, 0, cell, option.fontMetrics.height());
            name.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
            measured.Room = {cell, TextRoom(name).width()};
        }
        return measured.Room.second;
    }

    const Measures& Measured(const QStyleOptionViewItem& option) const
    {
        if (m_measures)
            return *m_measures;
        // The style's metrics too: a style sheet answers each of them by its rules, which costs as much as a row.
        QStyle* style = m_list->style();
        Measures measures{.Margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1};
        int widest = 0;
        for (int row = 0; row < m_list->model()->rowCount(); ++row) {
            const QModelIndex index = m_list->model()->index(row, 0);
            measures.NameWidths.push_back(option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()));
            if (m_withCodes)
                widest = std::max(widest, option.fontMetrics.horizontalAdvance(CodeOf(index.row())));
        }
        measures.CodeRoom = m_withCodes ? widest + 4 * measures.Margin : 0;
        return m_measures.emplace(std::move(measures));
    }

    QString CodeOf(int row) const { return m_list->ExamAt(row).Code.trimmed(); }

    ExamList* m_list;
    bool m_withCodes;
    mutable std::optional<Measures> m_measures;
    RowPainter m_rows;
};

// An entry's line as a picker shows it, in the list's fixed-pitch font.
class EntryLine : public QStyledItemDelegate
{
public:
    explicit EntryLine(QListView* list) : QStyledItemDelegate(list)
    {
        connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { m_rows.Clear(); });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        m_rows.Paint(painter, row);
    }

private:
    RowPainter m_rows;
};

} // namespace

ExamList::ExamList(QWidget* parent) : QListWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setUniformItemSizes(true);
    setItemDelegate(new EntryLine(this));
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_isFilling)
            return;
        // A copy: a handler may fill the list again.
        const Entry entry = m_entries.at(row(item));
        emit Toggled(entry.Exam, entry.Text, item->checkState() == Qt::Checked);
    });
}

void ExamList::ShowNamesWhole(bool withCodes)
{
    m_showsNames = true;
    setFont(QFont()); // the window's
    setUniformItemSizes(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new NameAndCode(this, withCodes));
}

// The names are wrapped for the width that the list has now, not for the one that it had at its last layout.
void ExamList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (m_showsNames) {
        FitRows();
        doItemsLayout();
    }
}

// Rows all as high as the first are laid out at once; only a name that wraps makes its row higher than the others.
void ExamList::FitRows()
{
    if (m_showsNames)
        setUniformItemSizes(!static_cast<const NameAndCode*>(itemDelegate())->WrapsAName());
}

void ExamList::RepaintCurrentRowFor(const std::function<void()>& handling)
{
    QWidget& rows = *viewport();
    const bool wasBlocked = rows.testAttribute(Qt::WA_UpdatesDisabled);
    rows.setAttribute(Qt::WA_UpdatesDisabled, true);
    handling();
    rows.setAttribute(Qt::WA_UpdatesDisabled, wasBlocked);
    if (QListWidgetItem* current = currentItem())
        rows.update(visualItemRect(current));
}

void ExamList::focusInEvent(QFocusEvent* event)
{
    RepaintCurrentRowFor([&] { QListWidget::focusInEvent(event); });
}

void ExamList::focusOutEvent(QFocusEvent* event)
{
    RepaintCurrentRowFor([&] { QListWidget::focusOutEvent(event); });
}

bool ExamList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return QListWidget::viewportEvent(event);
    bool handled = false;
    RepaintCurrentRowFor([&] { handled = QListWidget::viewportEvent(event); });
    return handled;
}

void ExamList::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* item = currentItem();
    if (item && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return event->accept();
    }
    QListWidget::keyPressEvent(event);
}

void ExamList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidgetItem* clicked = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    const Qt::CheckState before = clicked ? clicked->checkState() : Qt::Unchecked;
    QListWidget::mouseReleaseEvent(event);
    if (clicked && clicked == itemAt(event->position().toPoint()) && clicked->checkState() == before)
        clicked->setCheckState(before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// In the order of their entries' lines, whatever the list shows of them; of two same lines, the later comes first, as a
// sorted list takes them.
void ExamList::AddEntries(std::vector<Entry>&& entries)
{
    std::vector<Entry*> ordered;
    ordered.reserve(entries.size());
    for (Entry& entry : entries)
        ordered.insert(std::ranges::lower_bound(ordered, entry.Text, {}, &Entry::Text), &entry);
    m_entries.clear();
    m_entries.reserve(ordered.size());
    for (Entry* entry : ordered) {
        auto* item = new QListWidgetItem(entry->Shown);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_entries.push_back(std::move(*entry));
        addItem(item);
    }
}

const Exam& ExamList::ExamAt(int row) const
{
    return m_entries.at(row).Exam;
}

void ExamList::Fill(const db::Rows& rows, const QString& department, bool commonOnly)
{
    m_isFilling = true;
    clear();
    ViewColumns columns(rows);
    std::vector<Entry> entries;
    for (const db::Row& row : rows) {
        if (columns.Text(row, "Status") != "A" || (commonOnly && columns.Text(row, "Common") != "Y"))
            continue;
        Exam exam{department, columns.Text(row, "Code"),
                  department == Laboratory ? columns.Text(row, "sectioncode") : QString(),
                  columns.Text(row, "Description", " ")};
        QString text = EntryText(exam);
        QString shown = m_showsNames ? ListName(exam.Name).trimmed() : text;
        entries.push_back({std::move(exam), std::move(text), std::move(shown)});
    }
    AddEntries(std::move(entries));
    m_isFilling = false;
    FitRows();
}

void ExamList::FillDepartments(const db::Rows& rows)
{
    m_isFilling = true;
    clear();
    std::vector<Entry> entries;
    for (const db::Row& row : rows) {
        Exam department{row.Text("RevenueID").trimmed(), {}, {}, row.Text("ItemName").trimmed()};
        // The code at the entry's end is for the handler; the list shows the name alone.
        QString text = department.Name + QString(30, ' ') + department.Department;
        QString shown = department.Name;
        entries.push_back({std::move(department), std::move(text), std::move(shown)});
    }
    AddEntries(std::move(entries));
    m_isFilling = false;
    FitRows();
}

void ExamList::Uncheck(const QString& entryText)
{
    m_isFilling = true;
    for (int i = 0; i < count(); ++i) {
        if (m_entries[i].Text == entryText)
            item(i)->setCheckState(Qt::Unchecked);
    }
    m_isFilling = false;
}

void ExamList::UncheckAll()
{
    m_isFilling = true;
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Unchecked);
    m_isFilling = false;
}

} // namespace requests
