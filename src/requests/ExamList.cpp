#include "requests/ExamList.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>
#include <string_view>

namespace requests {
namespace {

enum Role { DepartmentRole = Qt::UserRole, CodeRole, SectionRole, NameRole, EntryRole };

Exam ExamOf(const QListWidgetItem& item)
{
    return {item.data(DepartmentRole).toString(), item.data(CodeRole).toString(), item.data(SectionRole).toString(),
            item.data(NameRole).toString()};
}

QString EntryOf(const QListWidgetItem& item)
{
    return item.data(EntryRole).toString();
}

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

// The lists keep the order of their entries' lines, whatever they show of them.
class ExamItem : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    bool operator<(const QListWidgetItem& other) const override { return EntryOf(*this) < EntryOf(other); }
};

// Texts laid out once, when first painted, and drawn from there afterwards: a list is painted whole as it is shown,
// again as it takes the focus, and where a dialog over it closes, and the style would lay every text out anew each
// time, twice over. A line of one font's own glyphs is set glyph by glyph, as a row of a picker's fixed-pitch lines is:
// nothing in it needs shaping.
class LaidOutTexts
{
public:
    // Within the room, centred on its height; a wrapped text on as many lines as the room's width needs.
    void Draw(QPainter* painter, const QRect& room, Qt::Alignment alignment, const QString& text, bool wraps) const
    {
        const QString key = wraps ? text + '\n' + QString::number(room.width()) : text;
        auto laidOut = m_texts.find(key);
        if (laidOut == m_texts.end())
            laidOut = m_texts.insert(key, LayOut(painter->font(), text, wraps ? room.width() : -1));
        const QSizeF size = laidOut->Size;
        const double left = alignment & Qt::AlignRight ? room.right() + 1 - size.width() : room.left();
        const QPointF topLeft(left, room.top() + (room.height() - size.height()) / 2);
        if (laidOut->Glyphs)
            painter->drawGlyphRun(topLeft + QPointF(0, laidOut->Glyphs->rawFont().ascent()), *laidOut->Glyphs);
        else
            painter->drawStaticText(topLeft, laidOut->Text);
    }

    void Clear() { m_texts.clear(); }

private:
    struct Text
    {
        QSizeF Size;
        std::optional<QGlyphRun> Glyphs;
        QStaticText Text;
    };

    Text LayOut(const QFont& font, const QString& text, int width) const
    {
        if (width < 0) {
            if (!m_font || m_font->first != font)
                m_font.emplace(font, QRawFont::fromFont(font));
            const QRawFont& raw = m_font->second;
            const QList<quint32> glyphs = raw.glyphIndexesForString(text);
            if (raw.isValid() && !glyphs.contains(0)) {
                QList<QPointF> positions;
                double x = 0;
                for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs)) {
                    positions.append({x, 0});
                    x += advance.x();
                }
                QGlyphRun run;
                run.setRawFont(raw);
                run.setGlyphIndexes(glyphs);
                run.setPositions(positions);
                return {QSizeF(x, raw.ascent() + raw.descent()), run, {}};
            }
        }
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        if (width >= 0) {
            // As the style wraps a row's text.
            QTextOption wrapping(Qt::AlignLeft);
            wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            laidOut.setTextOption(wrapping);
            laidOut.setTextWidth(width);
        }
        laidOut.prepare(QTransform(), font);
        return {laidOut.size(), std::nullopt, laidOut};
    }

    mutable QHash<QString, Text> m_texts;
    mutable std::optional<std::pair<QFont, QRawFont>> m_font;
};

QPen TextPen(const QStyleOptionViewItem& row)
{
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : row.state & QStyle::State_Active   ? QPalette::Normal
                                                                            : QPalette::Inactive;
    return row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

// The style paints the row, its check box and its focus, as with its own text; the text comes from those laid out.
void PaintRow(QPainter* painter, QStyleOptionViewItem row, const LaidOutTexts& texts)
{
    const QString text = row.text;
    // A blank in the same font leaves the style's layout of the row as it is with the text.
    row.text = QStringLiteral(" ");
    const QWidget* list = row.widget;
    QStyle* style = list->style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, list);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &row, list).adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setClipRect(room);
    painter->setFont(row.font);
    painter->setPen(TextPen(row));
    texts.Draw(painter, room, Qt::AlignLeft, text, row.features & QStyleOptionViewItem::WrapText);
    painter->restore();
}

// An exam's name in the room that its code leaves, on as many lines as it needs, and the code right-aligned beside it.
class NameAndCode : public QStyledItemDelegate
{
public:
    NameAndCode(QListView* list, bool withCodes) : QStyledItemDelegate(list), m_list(list), m_withCodes(withCodes)
    {
        // The rows are measured once for each change of the list, not once for each of their sizes: the list asks
        // for every row's size at each layout, and a tab lays out its lists several times as it opens.
        QAbstractItemModel* rows = list->model();
        for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(rows, changed, this, [this] { m_measures.reset(); });
        connect(rows, &QAbstractItemModel::modelReset, this, [this] {
            m_measures.reset();
            m_texts.Clear();
        });
        connect(rows, &QAbstractItemModel::dataChanged, this, [this] { m_measures.reset(); });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem name = option;
        initStyleOption(&name, index);
        name.rect.setRight(option.rect.right() - Measured(option).CodeRoom);
        PaintRow(painter, name, m_texts);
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
        m_texts.Draw(painter, code.adjusted(0, 0, -Measured(option).Margin, 0), Qt::AlignRight,
                     index.data(CodeRole).toString().trimmed(), false);
        painter->restore();
    }

    // While every name fits on one line, the list may take all rows as high as the first.
    bool WrapsAName() const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_list);
        const Measures& measured = Measured(option);
        const int room = RoomForNames(measured);
        return std::ranges::any_of(measured.NameWidths, [room](int width) { return width >= room; });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Measures& measured = Measured(option);
        // The style wraps the name in the width that the option's rectangle gives it, less its own margins.
        QStyleOptionViewItem name = option;
        const int room = RoomForNames(measured);
        name.rect = QRect(0, 0, std::max(room, 1), 1);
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
        int CheckWidth = 0;
        int CodeRoom = 0;
        std::vector<int> NameWidths;           // by row
        mutable std::optional<int> LineHeight; // of a name on one line, as the style lays it out
    };

    int RoomForNames(const Measures& measured) const
    {
        return m_list->viewport()->width() - measured.CodeRoom - measured.CheckWidth - 2 * measured.Margin;
    }

    const Measures& Measured(const QStyleOptionViewItem& option) const
    {
        if (m_measures)
            return *m_measures;
        // The style's metrics too: a style sheet answers each of them by its rules, which costs as much as a row.
        QStyle* style = m_list->style();
        Measures measures{.Margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1,
                          .CheckWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, m_list)};
        int widest = 0;
        for (int row = 0; row < m_list->model()->rowCount(); ++row) {
            const QModelIndex index = m_list->model()->index(row, 0);
            measures.NameWidths.push_back(option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()));
            if (m_withCodes)
                widest =
                    std::max(widest, option.fontMetrics.horizontalAdvance(index.data(CodeRole).toString().trimmed()));
        }
        measures.CodeRoom = m_withCodes ? widest + 4 * measures.Margin : 0;
        return m_measures.emplace(std::move(measures));
    }

    QListView* m_list;
    bool m_withCodes;
    mutable std::optional<Measures> m_measures;
    LaidOutTexts m_texts;
};

// An entry's line as a picker shows it, in the list's fixed-pitch font.
class EntryLine : public QStyledItemDelegate
{
public:
    explicit EntryLine(QListView* list) : QStyledItemDelegate(list)
    {
        connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { m_texts.Clear(); });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        PaintRow(painter, row, m_texts);
    }

private:
    LaidOutTexts m_texts;
};

} // namespace

ExamList::ExamList(QWidget* parent) : QListWidget(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSortingEnabled(true);
    setUniformItemSizes(true);
    setItemDelegate(new EntryLine(this));
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!m_isFilling)
            emit Toggled(ExamOf(*item), EntryOf(*item), item->checkState() == Qt::Checked);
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

void ExamList::AddEntry(const Exam& exam, const QString& text, const QString& shown)
{
    auto* item = new ExamItem(shown);
    item->setData(EntryRole, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(DepartmentRole, exam.Department);
    item->setData(CodeRole, exam.Code);
    item->setData(SectionRole, exam.Section);
    item->setData(NameRole, exam.Name);
    addItem(item);
}

void ExamList::Fill(const db::Rows& rows, const QString& department, bool commonOnly)
{
    m_isFilling = true;
    clear();
    ViewColumns columns(rows);
    for (const db::Row& row : rows) {
        if (columns.Text(row, "Status") != "A" || (commonOnly && columns.Text(row, "Common") != "Y"))
            continue;
        const Exam exam{department, columns.Text(row, "Code"),
                        department == Laboratory ? columns.Text(row, "sectioncode") : QString(),
                        columns.Text(row, "Description", " ")};
        const QString text = EntryText(exam);
        AddEntry(exam, text, m_showsNames ? ListName(exam.Name).trimmed() : text);
    }
    m_isFilling = false;
    FitRows();
}

void ExamList::FillDepartments(const db::Rows& rows)
{
    m_isFilling = true;
    clear();
    for (const db::Row& row : rows) {
        const Exam department{row.Text("RevenueID").trimmed(), {}, {}, row.Text("ItemName").trimmed()};
        // The code at the entry's end is for the handler; the list shows the name alone.
        AddEntry(department, department.Name + QString(30, ' ') + department.Department, department.Name);
    }
    m_isFilling = false;
    FitRows();
}

void ExamList::Uncheck(const QString& entryText)
{
    m_isFilling = true;
    for (int i = 0; i < count(); ++i) {
        if (EntryOf(*item(i)) == entryText)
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
