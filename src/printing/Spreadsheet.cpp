#include "printing/Spreadsheet.h"

#include "printing/Workbook.h"

#include <QRegularExpression>

namespace printing {
namespace {

// A digit of the sheet's font is 7 dots wide. The font is a point larger than the report's, and its bold headings
// need a little more.
constexpr double DigitsPerDot = 1.2 / 7.0;

CellStyle StyleOf(const Cell& cell)
{
    const bool isMoney = cell.Text.lastIndexOf('.') == cell.Text.size() - 3 && cell.Text.contains('.');
    const QString numberFormat = isMoney ? "#,##0.00" : "General";
    return {cell.Number ? numberFormat : "@", cell.IsBold, cell.Alignment & Qt::AlignHorizontal_Mask};
}

// The sheet's columns are those of the row with the most cells. Returns their right edges.
std::vector<double> ColumnEdges(const std::vector<Line>& lines)
{
    std::vector<double> edges;
    if (lines.empty())
        return edges;
    const Line& widest = *std::ranges::max_element(lines, {}, [](const Line& line) { return line.Cells.size(); });
    // A table that stands beside another keeps the room before it.
    if (widest.Cells.front().Left >= DotsPerInch / 2.0)
        edges.push_back(widest.Cells.front().Left);
    for (const Cell& cell : widest.Cells)
        edges.push_back(cell.Right);
    return edges;
}

std::vector<double> ColumnWidths(const std::vector<double>& edges)
{
    std::vector<double> widths;
    double left = 0;
    for (const double edge : edges) {
        widths.push_back((edge - left) * DigitsPerDot);
        left = edge;
    }
    return widths;
}

// Where a line's cells lie among the sheet's columns.
struct Placement
{
    int FirstColumn = 0; // from 0
    std::vector<int> Spans;
};

// Each cell reaches the column edge nearest to its own, so that a total stays under its amounts, and the first cell
// begins at the column edge nearest to its own left edge.
Placement PlacementOf(const Line& line, const std::vector<double>& edges)
{
    if (!line.IsTableRow)
        return {0, {static_cast<int>(edges.size())}};
    const auto cellCount = std::ssize(line.Cells);
    Placement placement;
    double nearest = std::abs(line.Cells.front().Left);
    for (int column = 1; column <= std::ssize(edges) - cellCount; ++column) {
        if (const double distance = std::abs(edges[column - 1] - line.Cells.front().Left); distance < nearest) {
            nearest = distance;
            placement.FirstColumn = column;
        }
    }
    auto free = edges.begin() + placement.FirstColumn;
    for (const Cell& cell : line.Cells) {
        const auto cellsToCome = cellCount - std::ssize(placement.Spans) - 1;
        const auto reached = std::ranges::min_element(free, edges.end() - cellsToCome, {},
                                                      [&](double edge) { return std::abs(edge - cell.Right); });
        placement.Spans.push_back(static_cast<int>(reached - free) + 1);
        free = reached + 1;
    }
    return placement;
}

// The first sheet has the report's title; the others count on from it.
QString SheetName(const QString& title, int sheet)
{
    static const QRegularExpression reserved(R"([\[\]:*?/\\'])");
    const QString suffix = sheet > 0 ? QString(" (%1)").arg(sheet + 1) : QString();
    QString name = QString(title).remove(reserved).simplified().left(LongestSheetName - suffix.size()).trimmed();
    return (name.isEmpty() ? "Report" : name) + suffix;
}

} // namespace

QByteArray Spreadsheet(const Report& report)
{
    const std::vector<Line> lines = report.Lines();
    const std::vector<double> edges = ColumnEdges(lines);
    std::vector<CellStyle> styles;
    const auto styleIndex = [&](const Cell& cell) {
        const CellStyle style = StyleOf(cell);
        auto found = std::ranges::find(styles, style);
        if (found == styles.end())
            found = styles.insert(found, style);
        return static_cast<int>(found - styles.begin());
    };

    std::vector<Sheet> sheets;
    const auto addRow = [&]() -> std::vector<SheetCell>& {
        if (sheets.empty() || std::ssize(sheets.back().Rows) == RowsInSheet)
            sheets.push_back({SheetName(report.Title(), static_cast<int>(sheets.size())), ColumnWidths(edges), {}});
        return sheets.back().Rows.emplace_back();
    };
    for (const Line& line : lines) {
        if (line.HasGapAbove)
            addRow();
        std::vector<SheetCell>& row = addRow();
        const auto& [firstColumn, spans] = PlacementOf(line, edges);
        int column = firstColumn;
        for (size_t i = 0; i < std::min(spans.size(), line.Cells.size()); ++i) {
            const Cell& cell = line.Cells[i];
            row.push_back({column, spans[i], cell.Number ? QString() : cell.Text, cell.Number, styleIndex(cell)});
            column += spans[i];
        }
    }
    if (sheets.empty())
        sheets.push_back({SheetName(report.Title(), 0), {}, {}});
    return Workbook(styles, sheets);
}

} // namespace printing
