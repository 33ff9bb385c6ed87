/*
 * Reads a laid-out report back into lines of cells by two routes. A document's paragraph or table
 * rows go through ReadDocumentBand, and rows held as TextRows go through ReadLaidOutRow. Numbers
 * and group headings in a document are recognised by marks kept in the tooltip of the character
 * format, so those marks must survive until the text is read here.
 */
#include "printing/Lines.h"

#include "base/Numbers.h"
#include "printing/Formats.h"
#include "printing/Galley.h"

namespace printing {
namespace {

constexpr double NoticeableGap = 5;

QString Plain(QString text)
{
    return text.replace(QChar::LineSeparator, '\n').replace(QChar::Nbsp, ' ').trimmed();
}

// The first block with text gives the cell its look and perhaps its number. Later blocks only add
// their text on a new line and clear the number: "1,200" followed by "net" becomes "1,200\nnet"
// with no number.
void Append(Cell& cell, const QTextBlock& block)
{
    const QString text = Plain(block.text());
    if (text.isEmpty())
        return;
    if (!cell.Text.isEmpty()) {
        cell.Text += '\n' + text;
        cell.Number.reset();
        return;
    }
    const QTextCharFormat format = block.begin().fragment().charFormat();
    cell.Text = text;
    cell.Alignment = block.blockFormat().alignment();
    cell.IsBold = format.fontWeight() > QFont::Normal;
    // A format that sets no point size reports 0, so the document's default font decides then.
    cell.PointSize = format.fontPointSize() > 0 ? format.fontPointSize() : block.document()->defaultFont().pointSizeF();
    // The commas are taken from a copy: the cell still shows "1,234.50" while PlainNumber is given
    // "1234.50".
    if (format.toolTip() == NumberMark)
        cell.Number = base::PlainNumber(QString(text).remove(','));
}

Qt::Edges RulesOf(const QTextTable& table, const QTextTableCell& cell)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    // The table's border counts for all four edges and the cell's own for one; an edge is ruled
    // when their sum is above zero.
    const double all = table.format().border();
    return Qt::Edges()
        .setFlag(Qt::TopEdge, all + format.topBorder() > 0)
        .setFlag(Qt::LeftEdge, all + format.leftBorder() > 0)
        .setFlag(Qt::RightEdge, all + format.rightBorder() > 0)
        .setFlag(Qt::BottomEdge, all + format.bottomBorder() > 0);
}

// Adds the row's own line first and then, by recursion, the rows of the tables inside it, so that
// a nested table follows the row that holds it.
void ReadRow(const QTextTable& table, int row, std::vector<Line>& lines)
{
    Line line{.IsTableRow = true,
              .IsColumnHeadings = row < table.format().headerRowCount(),
              .HasGapAbove = row == 0 && table.format().topMargin() >= NoticeableGap};
    std::vector<const QTextTable*> innerTables;
    for (int column = 0; column < table.columns();) {
        const QTextTableCell source = table.cellAt(row, column);
        const QRectF rect = CellRect(table, source);
        Cell cell{.Rules = RulesOf(table, source), .Left = rect.left(), .Right = rect.right()};
        // For a cell that spans rows, cellAt returns the same cell on each of them. Its text is
        // read only on the row where it starts; below that it stays as an empty cell with its
        // rules and position.
        for (auto item = source.begin(); source.row() == row && !item.atEnd(); ++item) {
            if (const auto* inner = qobject_cast<QTextTable*>(item.currentFrame()))
                innerTables.push_back(inner);
            else
                Append(cell, item.currentBlock());
        }
        // Stepping by the span reads a merged cell once: one that covers columns 0 and 1 is
        // followed by column 2.
        column += source.columnSpan();
        line.Cells.push_back(cell);
    }

    // A row with no text of its own that merely holds other tables is dropped, while a row that is
    // simply blank is kept.
    if (innerTables.empty() || !std::ranges::all_of(line.Cells, &QString::isEmpty, &Cell::Text))
        lines.push_back(line);
    for (const QTextTable* inner : innerTables) {
        for (int innerRow = 0; innerRow < inner->rows(); ++innerRow)
            ReadRow(*inner, innerRow, lines);
    }
}

} // namespace

std::vector<Line> ReadDocumentBand(const Band& band)
{
    std::vector<Line> lines;
    if (band.Table) {
        for (int row = band.FirstRow; row < band.EndRow; ++row)
            ReadRow(*band.Table, row, lines);
    } else {
        // An empty paragraph still yields a line, with one empty cell.
        Append(lines.emplace_back().Cells.emplace_back(), band.First);
    }
    return lines;
}

Line ReadLaidOutRow(const TextRows& rows, size_t row)
{
    Line line{.IsTableRow = true};
    for (size_t i = 0; i < rows.Columns().size(); ++i) {
        const TextRows::Column& column = rows.Columns()[i];
        const TextRows::Cell& source = rows.RowAt(row).Cells[i];
        Cell& cell = line.Cells.emplace_back(Cell{.Rules = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge,
                                                  .Left = column.Left,
                                                  .Right = column.Right});
        cell.Text = Plain(source.Layout->text());
        // An empty cell stays in the line, so that cells and columns keep the same positions.
        if (cell.Text.isEmpty())
            continue;
        cell.Alignment = column.Alignment;
        cell.IsBold = column.IsBold;
        cell.PointSize = column.PointSize;
        if (source.IsNumber)
            cell.Number = base::PlainNumber(QString(cell.Text).remove(','));
    }
    return line;
}

std::vector<Line> Band::Lines() const
{
    std::vector<Line> lines = On->Lines(*this);
    // Only ever sets the flag, so a gap already found from a table's top margin is kept.
    if (!lines.empty() && GapAbove >= NoticeableGap)
        lines.front().HasGapAbove = true;
    return lines;
}

std::vector<GroupHeading> Band::GroupHeadings() const
{
    std::vector<GroupHeading> headings;
    for (const QTextBlock& block : Blocks()) {
        for (auto item = block.begin(); !item.atEnd(); ++item) {
            const QTextFragment fragment = item.fragment();
            // The depth is what follows the first space of the mark: a mark that ends in " 2"
            // gives 2.
            if (const QString mark = fragment.charFormat().toolTip(); mark.startsWith(GroupMark))
                headings.push_back({Plain(fragment.text()).simplified(), mark.section(' ', 1).toInt()});
        }
    }
    return headings;
}

} // namespace printing
