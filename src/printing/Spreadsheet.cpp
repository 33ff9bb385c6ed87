#include "printing/Spreadsheet.h"

#include "base/Numbers.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace printing {
namespace {

constexpr char Namespace[] = "urn:schemas-microsoft-com:office:spreadsheet";
constexpr qsizetype LongestCell = 32767;
constexpr double ColumnWidthPerDot = 0.85; // in points, with room for the spreadsheet's larger font

struct Style
{
    QString NumberFormat;
    bool IsBold;
    QString Alignment;

    bool operator==(const Style&) const = default;
};

Style StyleOf(const Cell& cell)
{
    const bool isMoney = cell.Text.lastIndexOf('.') == cell.Text.size() - 3 && cell.Text.contains('.');
    const QString numberFormat = isMoney ? "#,##0.00" : "General";
    const QString alignment = cell.Alignment.testFlag(Qt::AlignHCenter) ? "Center" : "Left";
    return {cell.Number ? numberFormat : "@", cell.IsBold,
            cell.Alignment.testFlag(Qt::AlignRight) ? "Right" : alignment};
}

void WriteStyles(QXmlStreamWriter& xml, const QList<Style>& styles)
{
    xml.writeStartElement("Styles");
    for (qsizetype i = 0; i < styles.size(); ++i) {
        xml.writeStartElement("Style");
        xml.writeAttribute("ss:ID", QString("s%1").arg(i));
        xml.writeEmptyElement("Alignment");
        xml.writeAttribute("ss:Horizontal", styles[i].Alignment);
        xml.writeAttribute("ss:Vertical", "Top");
        xml.writeAttribute("ss:WrapText", "1");
        xml.writeEmptyElement("Font");
        xml.writeAttribute("ss:Bold", styles[i].IsBold ? "1" : "0");
        xml.writeEmptyElement("NumberFormat");
        xml.writeAttribute("ss:Format", styles[i].NumberFormat);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The sheet's columns are those of the row with the most cells. Returns their right edges.
std::vector<double> WriteColumns(QXmlStreamWriter& xml, const std::vector<Line>& lines)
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
    double left = 0;
    for (const double edge : edges) {
        xml.writeEmptyElement("Column");
        xml.writeAttribute("ss:Width",
                           QString::number(qRound(std::max(edge - left, double(DotsPerInch)) * ColumnWidthPerDot)));
        left = edge;
    }
    return edges;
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

void WriteCell(QXmlStreamWriter& xml, const Cell& cell, int column, int span, qsizetype style)
{
    xml.writeStartElement("Cell");
    if (column > 0)
        xml.writeAttribute("ss:Index", QString::number(column + 1));
    xml.writeAttribute("ss:StyleID", QString("s%1").arg(style));
    if (span > 1)
        xml.writeAttribute("ss:MergeAcross", QString::number(span - 1));
    if (!cell.Text.isEmpty()) {
        xml.writeStartElement("Data");
        xml.writeAttribute("ss:Type", cell.Number ? "Number" : "String");
        xml.writeCharacters(cell.Number ? base::NumberText(*cell.Number) : cell.Text.left(LongestCell));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// A sheet's name is short and has none of the characters that a spreadsheet keeps for its references.
QString SheetName(const QString& title)
{
    constexpr qsizetype LongestSheetName = 31;
    static const QRegularExpression reserved(R"([\[\]:*?/\\'])");
    const QString name = QString(title).remove(reserved).simplified().left(LongestSheetName).trimmed();
    return name.isEmpty() ? "Report" : name;
}

} // namespace

QByteArray Spreadsheet(const Report& report)
{
    const std::vector<Line> lines = report.Lines();
    QList<Style> styles;
    for (const Line& line : lines) {
        for (const Cell& cell : line.Cells) {
            if (const Style style = StyleOf(cell); !styles.contains(style))
                styles << style;
        }
    }

    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
    xml.writeStartElement("Workbook");
    xml.writeAttribute("xmlns", Namespace);
    xml.writeAttribute("xmlns:ss", Namespace);
    WriteStyles(xml, styles);
    xml.writeStartElement("Worksheet");
    xml.writeAttribute("ss:Name", SheetName(report.Title()));
    xml.writeStartElement("Table");
    const std::vector<double> edges = WriteColumns(xml, lines);
    for (const Line& line : lines) {
        if (line.HasGapAbove)
            xml.writeEmptyElement("Row");
        xml.writeStartElement("Row");
        const auto& [firstColumn, spans] = PlacementOf(line, edges);
        for (size_t i = 0; i < spans.size(); ++i)
            WriteCell(xml, line.Cells[i], i == 0 ? firstColumn : 0, spans[i], styles.indexOf(StyleOf(line.Cells[i])));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return content;
}

} // namespace printing
