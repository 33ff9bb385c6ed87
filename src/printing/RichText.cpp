/*
 * Writes a report as one RTF document: page setup and footer first, then each line as a paragraph
 * or a table row. The lines come without page breaks, so the program that opens the document
 * breaks the pages itself. Lengths are turned from dots into twips, and text passes through
 * Escaped so that it cannot end a group or start a control word.
 */
#include "printing/RichText.h"

namespace printing {
namespace {

constexpr int TwipsPerInch = 1440;
constexpr double IndentedRow = 8; // dots from the left margin
constexpr std::pair<Qt::Edge, const char*> Borders[] = {{Qt::TopEdge, "\\clbrdrt"},
                                                        {Qt::LeftEdge, "\\clbrdrl"},
                                                        {Qt::BottomEdge, "\\clbrdrb"},
                                                        {Qt::RightEdge, "\\clbrdrr"}};

QByteArray Word(const char* name, int value)
{
    return '\\' + QByteArray(name) + QByteArray::number(value);
}

QByteArray Length(const char* name, double dots)
{
    // An inch of dots becomes 1440, half an inch 720.
    return Word(name, qRound(dots * TwipsPerInch / DotsPerInch));
}

QByteArray Escaped(const QString& text)
{
    QByteArray rtf;
    for (const QChar character : text) {
        if (character == '\n')
            rtf += "\\line ";
        else if (character == '\\' || character == '{' || character == '}')
            rtf.append('\\').append(character.toLatin1());
        else if (character.unicode() > '~')
            rtf += Word("u", static_cast<qint16>(character.unicode())) + '?';
        else
            rtf += character.toLatin1();
    }
    return rtf;
}

QByteArray Paragraph(const Cell& cell)
{
    const char* alignment = cell.Alignment.testFlag(Qt::AlignHCenter) ? "\\qc" : "\\ql";
    QByteArray rtf = cell.Alignment.testFlag(Qt::AlignRight) ? "\\qr" : alignment;
    rtf += '{' + Word("b", cell.IsBold ? 1 : 0);
    // Counted in half-points: 7.5 points give \fs15. Without a size the document's \fs18 holds.
    if (cell.PointSize > 0)
        rtf += Word("fs", qRound(2 * cell.PointSize));
    return rtf + ' ' + Escaped(cell.Text) + '}';
}

// The \cellx words, which set the right edges, and the \cell contents must match in number and
// order, so an indented row adds one to both. The line needs at least one cell.
QByteArray Row(const Line& line)
{
    QByteArray rtf = line.IsColumnHeadings ? R"(\trowd\trgaph50\trkeep\trhdr)" : R"(\trowd\trgaph50\trkeep)";
    // A table that stands beside another begins where it does on the page, after an empty cell without rules.
    const bool isIndented = line.Cells.front().Left >= IndentedRow;
    if (isIndented)
        rtf += Length("cellx", line.Cells.front().Left);
    for (const Cell& cell : line.Cells) {
        // Rules belong to the \cellx that follows them, so they are written first.
        for (const auto& [edge, word] : Borders) {
            if (cell.Rules.testFlag(edge))
                rtf.append(word).append(R"(\brdrs\brdrw5)");
        }
        rtf += Length("cellx", cell.Right);
    }
    if (isIndented)
        rtf += "\n\\pard\\intbl\\cell";
    for (const Cell& cell : line.Cells)
        rtf += "\n\\pard\\intbl" + Paragraph(cell) + "\\cell";
    return rtf + "\\row\n";
}

QByteArray PageSetup(const Report& report)
{
    // Asking for the page count below lays out the whole report.
    const QMargins margins = report.Paper().marginsPixels(DotsPerInch);
    return Length("paperw", report.PaperSize().width()) + Length("paperh", report.PaperSize().height()) +
           Length("margl", margins.left()) + Length("margr", margins.right()) + Length("margt", margins.top()) +
           Length("margb", margins.bottom()) +
           (report.Paper().orientation() == QPageLayout::Landscape ? "\\landscape" : "") +
           R"({\footer\pard\qr\f0\fs15 )" + Escaped(report.Footer()) +
           R"( - Page \chpgn  of {\field{\*\fldinst NUMPAGES}{\fldrslt )" + QByteArray::number(report.PageCount()) +
           R"(}}\par})";
}

} // namespace

QByteArray RichText(const Report& report)
{
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}})" + PageSetup(report) + "\\fs18\n";
    for (const Line& line : report.Lines()) {
        // The empty paragraph also keeps two tables from running into one.
        if (line.HasGapAbove)
            rtf += "\\pard\\par\n";
        // \pard drops the table state and alignment of the line before, which would otherwise
        // carry over.
        rtf += line.IsTableRow ? Row(line) : "\\pard" + Paragraph(line.Cells.front()) + "\\par\n";
    }
    return rtf + "\\pard\\par}\n";
}

} // namespace printing
