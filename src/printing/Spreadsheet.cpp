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
    return {cell.Number ? numberFormat : "@", cell.IsBold, cell.Alignment.testFlag(Qt::AlignRight) ? "Right" : alignment};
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

// The sheet's columns are those of the row with the most cells. Returns their number.
int WriteColumns(QXmlStreamWriter& xml, const std::vector<Line>& lines)
{
    if (lines.empty())
        return 0;
    const Line& widest = *std::ranges::max_element(lines, {}, [](const Line& line) { return line.Cells.size(); });
    double left = 0;
    for (const Cell& cell : widest.Cells) {
        const double width = std::max(cell.Right - std::exchange(left, cell.Right), double(DotsPerInch));
        xml.writeEmptyElement("Column");
        xml.writeAttribute("ss:Width", QString::number(qRound(width * ColumnWidthPerDot)));
    }
    return static_cast<int>(widest.Cells.size());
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
    const int columns = WriteColumns(xml, lines);
    for (const Line& line : lines) {
        if (line.HasGapAbove)
            xml.writeEmptyElement("Row");
        xml.writeStartElement("Row");
        for (const Cell& cell : line.Cells)
            WriteCell(xml, cell, line.Cells.size() == 1 ? columns : cell.ColumnSpan, styles.indexOf(StyleOf(cell)));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return content;
}

} // namespace printing
