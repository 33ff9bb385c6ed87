#include "printing/Spreadsheet.h"

#include "base/Numbers.h"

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
    for (const Cell& cell : widest.Cells) {
        const double width = std::max(cell.Right - (edges.empty() ? 0 : edges.back()), double(DotsPerInch));
        xml.writeEmptyElement("Column");
        xml.writeAttribute("ss:Width", QString::number(qRound(width * ColumnWidthPerDot)));
        edges.push_back(cell.Right);
    }
    return edges;
}

// Each cell reaches the column edge nearest to its own, so that a total stays under its amounts.
std::vector<int> SpansOf(const Line& line, const std::vector<double>& edges)
{
    if (!line.IsTableRow)
        return {static_cast<int>(edges.size())};
    std::vector<int> spans;
    auto free = edges.begin();
    for (const Cell& cell : line.Cells) {
        const auto cellsToCome = std::ssize(line.Cells) - std::ssize(spans) - 1;
        const auto nearest = std::ranges::min_element(free, edges.end() - cellsToCome, {},
                                                      [&](double edge) { return std::abs(edge - cell.Right); });
        spans.push_back(static_cast<int>(nearest - free) + 1);
        free = nearest + 1;
    }
    return spans;
}

void WriteCell(QXmlStreamWriter& xml, const Cell& cell, int span, qsizetype style)
{
    xml.writeStartElement("Cell");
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
    xml.writeAttribute("ss:Name", "Report");
    xml.writeStartElement("Table");
    const std::vector<double> edges = WriteColumns(xml, lines);
    for (const Line& line : lines) {
        if (line.HasGapAbove)
            xml.writeEmptyElement("Row");
        xml.writeStartElement("Row");
        const std::vector<int> spans = SpansOf(line, edges);
        for (size_t i = 0; i < spans.size(); ++i)
            WriteCell(xml, line.Cells[i], spans[i], styles.indexOf(StyleOf(line.Cells[i])));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return content;
}

} // namespace printing
