#include "printing/TextRows.h"

#include "printing/Formats.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace printing {
namespace {

// Lengths that differ by less than this are the same.
constexpr double Tolerance = 0.01;

bool IsSpace(QChar character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f';
}

bool At(const QString& html, qsizetype position, QLatin1StringView what)
{
    return QStringView(html).sliced(std::min(position, html.size())).startsWith(what);
}

// The end of the tag that begins here, past its ">".
qsizetype EndOfTag(const QString& html, qsizetype position)
{
    const qsizetype end = html.indexOf('>', position);
    return end < 0 ? -1 : end + 1;
}

std::optional<QChar> Entity(const QString& html, qsizetype& position)
{
    const qsizetype end = html.indexOf(';', position);
    if (end < 0 || end - position > 8)
        return std::nullopt;
    const QStringView name = QStringView(html).sliced(position + 1, end - position - 1);
    position = end + 1;
    static const std::pair<QLatin1StringView, char16_t> named[] = {
        {QLatin1StringView("amp"), '&'},  {QLatin1StringView("lt"), '<'},   {QLatin1StringView("gt"), '>'},
        {QLatin1StringView("quot"), '"'}, {QLatin1StringView("#39"), '\''}, {QLatin1StringView("nbsp"), 0xa0}};
    for (const auto& [entity, character] : named) {
        if (name == entity)
            return QChar(character);
    }
    return std::nullopt;
}

// The text of a cell up to its "</td>", with the spaces of HTML folded as a document folds them.
bool ReadCell(const QString& html, qsizetype& position, TextRow::Cell& cell)
{
    bool pendingSpace = false;
    bool afterBreak = false;
    qsizetype markStart = -1;
    const auto add = [&](QChar character) {
        if (pendingSpace && !cell.Text.isEmpty())
            cell.Text += ' ';
        pendingSpace = false;
        afterBreak = false;
        cell.Text += character;
    };
    while (position < html.size()) {
        const QChar character = html[position];
        if (IsSpace(character)) {
            // How spaces beside a line break are kept is the document's own affair.
            if (afterBreak)
                return false;
            pendingSpace = true;
            ++position;
        } else if (character == '&') {
            const auto decoded = Entity(html, position);
            if (!decoded)
                return false;
            add(*decoded);
        } else if (character != '<') {
            add(character);
            ++position;
        } else if (At(html, position, QLatin1StringView("</td>"))) {
            position += 5;
            return markStart < 0;
        } else if (At(html, position, QLatin1StringView("<br>"))) {
            if (pendingSpace)
                return false;
            cell.Text += QChar::LineSeparator;
            afterBreak = true;
            position += 4;
        } else if (At(html, position, QLatin1StringView("<span title=\""))) {
            const qsizetype markEnd = html.indexOf(QLatin1StringView("\">"), position);
            if (markStart >= 0 || markEnd < 0)
                return false;
            const QString mark = html.mid(position + 13, markEnd - position - 13);
            // An entry of the group tree is left to the document, which the tree is read from.
            if (mark.startsWith(QLatin1StringView(GroupMark)) || mark.contains('<'))
                return false;
            if (pendingSpace && !cell.Text.isEmpty())
                cell.Text += ' ';
            pendingSpace = false;
            markStart = cell.Text.size();
            cell.Marks.push_back(mark);
            position = markEnd + 2;
        } else if (At(html, position, QLatin1StringView("</span>"))) {
            if (markStart < 0 || pendingSpace)
                return false;
            cell.Marked.emplace_back(int(markStart), int(cell.Text.size() - markStart));
            markStart = -1;
            position += 7;
        } else {
            return false;
        }
    }
    return false;
}

int ColumnSpanOf(QStringView tag)
{
    const qsizetype at = tag.indexOf(QLatin1StringView("colspan="));
    if (at < 0)
        return 1;
    QStringView value = tag.sliced(at + 8);
    if (value.startsWith('"'))
        value = value.sliced(1);
    int span = 0;
    for (qsizetype i = 0; i < value.size() && value[i].isDigit(); ++i)
        span = span * 10 + value[i].digitValue();
    return span;
}

// Only a cell of one block of text, with its rules all one dot wide, is of the kind that we lay out.
bool IsPlainCell(const QTextTable& table, const QTextTableCell& cell)
{
    auto item = cell.begin();
    if (item.atEnd() || item.currentFrame() || !item.currentBlock().isValid() || !(++item).atEnd())
        return false;
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    if (cell.rowSpan() != 1 || format.verticalAlignment() != QTextCharFormat::AlignNormal)
        return false;
    const QBrush rule = format.topBorderBrush();
    for (const auto side : {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                            QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder}) {
        if (format.doubleProperty(side) != 1)
            return false;
    }
    for (const auto side : {QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellLeftBorderStyle,
                            QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellRightBorderStyle}) {
        if (format.intProperty(side) != QTextFrameFormat::BorderStyle_Solid)
            return false;
    }
    for (const auto side : {QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellBottomBorderBrush,
                            QTextFormat::TableCellRightBorderBrush}) {
        if (format.brushProperty(side) != rule)
            return false;
    }
    return rule.style() == Qt::SolidPattern && table.format().border() == 0 && table.format().borderCollapse();
}

double Padding(const QTextTable& table, const QTextTableCell& cell, QTextFormat::Property side)
{
    const QTextCharFormat format = cell.format();
    return format.hasProperty(side) ? format.doubleProperty(side) : table.format().cellPadding();
}

// The look of a text: what it has besides its font.
std::optional<QTextCharFormat> LookOf(const QTextCharFormat& format)
{
    QTextCharFormat look;
    for (const auto& [property, value] : format.properties().asKeyValueRange()) {
        if (property == QTextFormat::BackgroundBrush || property == QTextFormat::ForegroundBrush)
            look.setProperty(property, value);
        else if ((property < QTextFormat::FirstFontProperty || property > QTextFormat::LastFontProperty) &&
                 property != QTextFormat::TextToolTip && property != QTextFormat::ObjectIndex)
            return std::nullopt;
    }
    return look;
}

std::unique_ptr<QTextLayout> LayOutText(const TextRow::Cell& cell, const TextRows::Column& column, QPaintDevice* device)
{
    auto layout = std::make_unique<QTextLayout>(cell.Text, column.Font, device);
    layout->setTextOption(column.Option);
    if (!column.Format.properties().isEmpty() || !cell.Marked.empty()) {
        QList<QTextLayout::FormatRange> ranges;
        int done = 0;
        const auto plain = [&](int until) {
            if (until > done && !column.Format.properties().isEmpty())
                ranges.push_back({done, until - done, column.Format});
            done = until;
        };
        for (size_t i = 0; i < cell.Marked.size(); ++i) {
            const auto [start, length] = cell.Marked[i];
            plain(start);
            QTextCharFormat marked = column.Format;
            marked.setToolTip(cell.Marks[i]);
            if (length > 0)
                ranges.push_back({start, length, marked});
            done = start + length;
        }
        plain(int(cell.Text.size()));
        layout->setFormats(ranges);
    }
    const double width = column.Right - column.Left - column.Padding.left() - column.Padding.right();
    layout->beginLayout();
    double top = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout->endLayout();
    return layout;
}

double HeightOf(const QTextLayout& layout)
{
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}

// Whether our layout of a cell's text has the document's lines.
bool SameLines(const QTextLayout& ours, const QTextBlock& block)
{
    const QTextLayout& theirs = *block.layout();
    if (block.text() != ours.text() || theirs.lineCount() != ours.lineCount())
        return false;
    for (int i = 0; i < ours.lineCount(); ++i) {
        const QTextLine one = ours.lineAt(i);
        const QTextLine other = theirs.lineAt(i);
        if (one.textStart() != other.textStart() || one.textLength() != other.textLength() ||
            std::abs(one.y() - other.y()) > Tolerance || std::abs(one.height() - other.height()) > Tolerance ||
            (!ours.text().isEmpty() &&
             std::abs(one.naturalTextRect().left() - other.naturalTextRect().left()) > Tolerance) ||
            std::abs(one.naturalTextWidth() - other.naturalTextWidth()) > Tolerance)
            return false;
    }
    return true;
}

// A word wider than its column would have the document widen the column, for every row of the table.
bool FitsItsColumn(const QTextLayout& layout)
{
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (layout.lineAt(i).naturalTextWidth() > layout.lineAt(i).width() + Tolerance)
            return false;
    }
    return true;
}

QImage Drawn(const QRectF& area, const std::function<void(QPainter&)>& draw)
{
    QImage image(int(std::ceil(area.right())) + 2, int(std::ceil(area.height())) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(0, -std::floor(area.top()));
    painter.setClipRect(area);
    draw(painter);
    return image;
}

} // namespace

std::optional<TextRow> ReadTextRow(const QString& html, qsizetype position, qsizetype& end)
{
    TextRow row;
    qsizetype tagEnd = EndOfTag(html, position);
    if (!At(html, position, QLatin1StringView("<tr")) || tagEnd < 0)
        return std::nullopt;
    row.Shape = html.mid(position, tagEnd - position);
    position = tagEnd;
    for (;;) {
        while (position < html.size() && IsSpace(html[position]))
            ++position;
        if (At(html, position, QLatin1StringView("</tr>"))) {
            end = position + 5;
            return row.Cells.empty() ? std::nullopt : std::optional(std::move(row));
        }
        tagEnd = EndOfTag(html, position);
        if (!At(html, position, QLatin1StringView("<td")) || tagEnd < 0)
            return std::nullopt;
        const QStringView tag = QStringView(html).sliced(position, tagEnd - position);
        if (tag.contains(QLatin1StringView("rowspan"), Qt::CaseInsensitive) || tag.sliced(1).contains('<'))
            return std::nullopt;
        row.Shape += tag;
        TextRow::Cell& cell = row.Cells.emplace_back();
        cell.ColumnSpan = ColumnSpanOf(tag);
        position = tagEnd;
        if (cell.ColumnSpan < 1 || !ReadCell(html, position, cell))
            return std::nullopt;
    }
}

namespace {

using Column = TextRows::Column;
using Row = TextRows::Row;

// Columns that share the page by their percentages are as wide whatever the rows hold, but for a word too wide: so the
// rows that the document does not lay out have the columns of those that it does.
bool ColumnsShareThePage(const QTextTable& table)
{
    double percent = 0;
    for (const auto& constraint : table.format().columnWidthConstraints()) {
        if (constraint.type() != QTextLength::PercentageLength)
            return false;
        percent += constraint.rawValue();
    }
    return std::abs(percent - 100) <= Tolerance;
}

// The look and place of each column, from the first of the document's two rows that has text in it. Nothing where
// either row has a cell of another kind than ours, or where a column's look cannot be known.
std::optional<std::vector<Column>> ReadColumns(const QTextTable& table, int firstRow, const TextRow& first)
{
    const QTextDocument& document = *table.document();
    QAbstractTextDocumentLayout& documentLayout = *document.documentLayout();
    std::vector<Column> columns;
    int column = 0;
    for (const TextRow::Cell& source : first.Cells) {
        const int span = source.ColumnSpan;
        Column& style = columns.emplace_back();
        std::optional<QTextCharFormat> format;
        for (const int row : {firstRow, firstRow + 1}) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column || cell.columnSpan() != span || !IsPlainCell(table, cell))
                return std::nullopt;
            const QTextBlock block = cell.begin().currentBlock();
            if (block.layout()->lineCount() == 0)
                return std::nullopt;
            // An empty cell's block may have the alignment of the cell after it.
            if (!format && block.begin() != block.end()) {
                format = block.begin().fragment().charFormat();
                style.Option = block.layout()->textOption();
                style.Alignment = block.blockFormat().alignment();
            }
            if (row == firstRow) {
                const QRectF content = documentLayout.blockBoundingRect(block);
                style.Padding = {Padding(table, cell, QTextFormat::TableCellLeftPadding),
                                 Padding(table, cell, QTextFormat::TableCellTopPadding),
                                 Padding(table, cell, QTextFormat::TableCellRightPadding),
                                 Padding(table, cell, QTextFormat::TableCellBottomPadding)};
                style.Left = content.left() - style.Padding.left();
                style.Right = content.left() + block.layout()->lineAt(0).width() + style.Padding.right();
                style.Background = cell.format().background();
                style.Rule = cell.format().toTableCellFormat().topBorderBrush();
                style.Span = span;
            }
        }
        // A column that is empty in both rows has a look that we cannot know.
        if (!format)
            return std::nullopt;
        // A text with more to its look than a font and colours is the document's to draw.
        const std::optional<QTextCharFormat> look = LookOf(*format);
        if (!look)
            return std::nullopt;
        style.Format = *look;
        style.Font = format->font().resolve(document.defaultFont());
        style.PointSize = format->fontPointSize() > 0 ? format->fontPointSize() : document.defaultFont().pointSizeF();
        style.IsBold = format->fontWeight() > QFont::Normal;
        column += span;
    }
    // The row's cells must cover the table's columns, neither more nor fewer.
    if (column != table.columns())
        return std::nullopt;
    return columns;
}

enum class Edge { Top, Bottom };

// Where the document has the edge of a row's cells, with their padding.
double RowEdge(const QTextTable& table, const std::vector<Column>& columns, int row, Edge side)
{
    QAbstractTextDocumentLayout& documentLayout = *table.document()->documentLayout();
    const bool isTop = side == Edge::Top;
    double edge = isTop ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    for (size_t i = 0, at = 0; i < columns.size(); at += columns[i++].Span) {
        const QRectF content = documentLayout.blockBoundingRect(table.cellAt(row, int(at)).begin().currentBlock());
        const QMarginsF& padding = columns[i].Padding;
        edge =
            isTop ? std::min(edge, content.top() - padding.top()) : std::max(edge, content.bottom() + padding.bottom());
    }
    return edge;
}

// A row's cells laid out in their columns, from the top given. Nothing where a cell would not come out as the
// document draws it.
std::optional<Row> LayOutRow(const TextRow& source, const std::vector<Column>& columns, double top,
                             QPaintDevice* device)
{
    // A row of other cells than the first's has another look.
    if (source.Cells.size() != columns.size())
        return std::nullopt;
    Row row;
    row.Top = top;
    for (size_t i = 0; i < source.Cells.size(); ++i) {
        const Column& style = columns[i];
        TextRows::Cell& cell = row.Cells.emplace_back();
        // The document draws the backgrounds of a cell's pieces of text otherwise than a layout would.
        const auto& marked = source.Cells[i].Marked;
        if (style.Format.hasProperty(QTextFormat::BackgroundBrush) && !marked.empty() &&
            (marked.size() > 1 || marked.front() != std::pair(0, int(source.Cells[i].Text.size()))))
            return std::nullopt;
        cell.Layout = LayOutText(source.Cells[i], style, device);
        if (!FitsItsColumn(*cell.Layout))
            return std::nullopt;
        cell.IsNumber = !source.Cells[i].Marked.empty() && source.Cells[i].Marked.front().first == 0 &&
                        source.Cells[i].Marks.front() == NumberMark;
        row.Height = std::max(row.Height, style.Padding.top() + HeightOf(*cell.Layout) + style.Padding.bottom());
    }
    return row;
}

// Whether our own layout of one of the two rows that the document laid out has the document's edges, places and lines.
bool IsAsTheDocumentHasIt(const Row& row, const QTextTable& table, const std::vector<Column>& columns, int documentRow)
{
    if (std::abs(RowEdge(table, columns, documentRow, Edge::Top) - row.Top) > Tolerance ||
        std::abs(RowEdge(table, columns, documentRow, Edge::Bottom) - row.Top - row.Height) > Tolerance)
        return false;
    QAbstractTextDocumentLayout& documentLayout = *table.document()->documentLayout();
    for (size_t i = 0, at = 0; i < row.Cells.size(); at += columns[i++].Span) {
        const QTextBlock block = table.cellAt(documentRow, int(at)).begin().currentBlock();
        const QRectF content = documentLayout.blockBoundingRect(block);
        const Column& style = columns[i];
        if (!SameLines(*row.Cells[i].Layout, block) ||
            std::abs(content.top() - row.Top - style.Padding.top()) > Tolerance ||
            std::abs(content.left() - style.Left - style.Padding.left()) > Tolerance)
            return false;
    }
    return true;
}

// The rows one below the other, as far apart as the document has the first two. Nothing where a row cannot be laid
// out as the document would, or where the first two do not come out as the document has them.
std::optional<std::vector<Row>> PlaceRows(const QTextTable& table, int firstRow, const std::vector<TextRow>& rows,
                                          const std::vector<Column>& columns, QPaintDevice* device)
{
    const double between =
        RowEdge(table, columns, firstRow + 1, Edge::Top) - RowEdge(table, columns, firstRow, Edge::Bottom);
    double top = RowEdge(table, columns, firstRow, Edge::Top);
    std::vector<Row> placed;
    for (size_t index = 0; index < rows.size(); ++index) {
        std::optional<Row> row = LayOutRow(rows[index], columns, top, device);
        if (!row)
            return std::nullopt;
        top = row->Top + row->Height + between;
        if (index < 2 && !IsAsTheDocumentHasIt(*row, table, columns, firstRow + int(index)))
            return std::nullopt;
        placed.push_back(std::move(*row));
    }
    return placed;
}

// Rows whose rules fall elsewhere between the dots of the device than the second's would not be drawn as the second,
// which alone is compared with the document's drawing.
bool FallOnTheDotsAsTheSecond(const std::vector<Row>& rows)
{
    return std::ranges::all_of(rows, [&](const Row& row) {
        const double offset = row.Top - rows[1].Top;
        return std::abs(offset - std::round(offset)) <= Tolerance;
    });
}

} // namespace

std::unique_ptr<TextRows> TextRows::LayOut(const QTextTable& table, int firstRow, std::vector<TextRow> rows,
                                           bool endsTable, QPaintDevice* device)
{
    // Our own rows take their looks and places from two rows that the document laid out.
    if (rows.size() < 2 || firstRow + 1 >= table.rows() || !ColumnsShareThePage(table))
        return nullptr;
    std::optional<std::vector<Column>> columns = ReadColumns(table, firstRow, rows[0]);
    if (!columns)
        return nullptr;
    std::optional<std::vector<Row>> placed = PlaceRows(table, firstRow, rows, *columns, device);
    if (!placed || !FallOnTheDotsAsTheSecond(*placed))
        return nullptr;

    auto laidOut = std::make_unique<TextRows>();
    laidOut->m_columns = std::move(*columns);
    laidOut->m_rows = std::move(*placed);
    laidOut->m_endsTable = endsTable;
    if (!laidOut->DrawsAsTheDocument(table))
        return nullptr;
    return laidOut;
}

// The second row, drawn by the document and by us, must be the same to the dot, its rules and background too: what
// the document draws otherwise than we do, such as a rule's style or a font's hinting, shows there.
bool TextRows::DrawsAsTheDocument(const QTextTable& table) const
{
    QAbstractTextDocumentLayout& documentLayout = *table.document()->documentLayout();
    const Row& second = m_rows[1];
    const QRectF area(0, second.Top - 1.5, m_columns.back().Right + 2, second.Height + 1);
    const auto byDocument = Drawn(area, [&](QPainter& painter) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = area;
        painter.setPen(Qt::black);
        documentLayout.draw(&painter, context);
    });
    const auto byUs = Drawn(area, [&](QPainter& painter) { Paint(painter, second, false, area); });
    return byDocument == byUs;
}

void TextRows::Paint(QPainter& painter, const QRectF& clip) const
{
    painter.save();
    painter.setPen(Qt::black);
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (Bottom(row) > clip.top() && Top(row) < clip.bottom())
            Paint(painter, m_rows[row], m_endsTable && row + 1 == m_rows.size(), clip);
    }
    painter.restore();
}

// As the document draws a cell of a table whose rules collapse: the background, the four rules, then the text.
void TextRows::Paint(QPainter& painter, const Row& row, bool isLast, const QRectF& clip) const
{
    for (size_t i = 0; i < row.Cells.size(); ++i) {
        const Column& column = m_columns[i];
        const QRectF inside = QRectF(column.Left, row.Top, column.Right - column.Left, row.Height).translated(-.5, -.5);
        if (column.Background.style() != Qt::NoBrush)
            painter.fillRect(inside.adjusted(0, 0, 1, 1), column.Background);
        const bool antialiases = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        const double sides = inside.height() + (isLast ? 2 : 1);
        painter.fillRect(QRectF(inside.left(), inside.top() - 1, inside.width(), 1), column.Rule);
        painter.fillRect(QRectF(inside.left() - 1, inside.top() - 1, 1, sides), column.Rule);
        painter.fillRect(QRectF(inside.right(), inside.top() - 1, 1, sides), column.Rule);
        painter.fillRect(QRectF(inside.left(), inside.bottom(), inside.width(), 1), column.Rule);
        painter.setRenderHint(QPainter::Antialiasing, antialiases);
        const QPointF origin(column.Left + column.Padding.left(), row.Top + column.Padding.top());
        row.Cells[i].Layout->draw(&painter, origin, {}, clip);
    }
}

std::vector<QRectF> TextRows::LineRects(const Band& band) const
{
    std::vector<QRectF> lines;
    for (auto row = size_t(band.FirstRow); row < size_t(band.EndRow); ++row) {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const QTextLayout& layout = *m_rows[row].Cells[i].Layout;
            const QPointF origin(m_columns[i].Left + m_columns[i].Padding.left(),
                                 m_rows[row].Top + m_columns[i].Padding.top());
            for (int line = 0; line < layout.lineCount(); ++line)
                lines.push_back(layout.lineAt(line).rect().translated(origin));
        }
    }
    return lines;
}

std::vector<Line> TextRows::Lines(const Band& band) const
{
    std::vector<Line> lines;
    for (auto row = size_t(band.FirstRow); row < size_t(band.EndRow); ++row)
        lines.push_back(ReadLaidOutRow(*this, row));
    return lines;
}

} // namespace printing
