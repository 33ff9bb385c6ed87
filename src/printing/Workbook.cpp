#include "printing/Workbook.h"

#include "base/Error.h"
#include "printing/CompoundFile.h"
#include "printing/LittleEndian.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <unordered_map>

namespace printing {
namespace {

// The records, by their names in [MS-XLS].
enum class RecordType : quint16 {
    BOF = 0x0809,
    EOF_ = 0x000A, // EOF is the C library's
    CodePage = 0x0042,
    Window1 = 0x003D,
    Font = 0x0031,
    Format = 0x041E,
    XF = 0x00E0,
    Style = 0x0293,
    BoundSheet8 = 0x0085,
    SST = 0x00FC,
    Continue = 0x003C,
    ExtSST = 0x00FF,
    ColInfo = 0x007D,
    Dimensions = 0x0200,
    Row = 0x0208,
    LabelSst = 0x00FD,
    Number = 0x0203,
    Blank = 0x0201,
    Window2 = 0x023E,
    MergeCells = 0x00E5,
};

constexpr qsizetype LongestRecordData = 8224;
constexpr quint16 Biff8 = 0x0600;
constexpr quint16 WorkbookGlobals = 0x0005;
constexpr quint16 Worksheet = 0x0010;
constexpr quint16 Utf16CodePage = 1200;

// Excel's own files begin with fifteen style XFs and a default cell XF; the cells' own XFs follow.
constexpr int StyleXfs = 15;
constexpr int FirstCellXf = StyleXfs + 1;
constexpr quint16 RegularFont = 0;
constexpr quint16 BoldFont = 1;
constexpr quint16 FirstCustomFormat = 164;
constexpr int MergesInRecord = 1026;
constexpr int LineHeight = 255; // in twentieths of a point, for the font of 10 points

// A text is stored with one byte a letter when every letter fits in one (fHighByte clear), else in UTF-16.
bool NeedsHighByte(QStringView text)
{
    return std::ranges::any_of(text, [](QChar letter) { return letter.unicode() > 0xFF; });
}

void PutLetters(QByteArray& out, QStringView text, bool highByte)
{
    for (const QChar letter : text) {
        if (highByte)
            Put16(out, letter.unicode());
        else
            out.append(char(letter.unicode()));
    }
}

// A ShortXLUnicodeString: a count of one byte.
void PutShortString(QByteArray& out, QStringView text)
{
    const bool highByte = NeedsHighByte(text);
    out.append(char(text.size()));
    out.append(char(highByte ? 1 : 0));
    PutLetters(out, text, highByte);
}

// An XLUnicodeString: a count of two bytes.
void PutString(QByteArray& out, QStringView text)
{
    const bool highByte = NeedsHighByte(text);
    Put16(out, static_cast<quint16>(text.size()));
    out.append(char(highByte ? 1 : 0));
    PutLetters(out, text, highByte);
}

class Stream
{
public:
    qsizetype Size() const { return m_bytes.size(); }

    // Returns where the record's data begins.
    qsizetype Add(RecordType type, const QByteArray& data)
    {
        Q_ASSERT(data.size() <= LongestRecordData);
        Put16(m_bytes, static_cast<quint16>(type));
        Put16(m_bytes, static_cast<quint16>(data.size()));
        m_bytes.append(data);
        return m_bytes.size() - data.size();
    }

    void Patch(qsizetype at, quint32 value) { Patch32(m_bytes, at, value); }

    QByteArray& Bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray Bof(quint16 substream)
{
    QByteArray data;
    Put16(data, Biff8);
    Put16(data, substream);
    Put16(data, 0x0DBB); // rupBuild
    Put16(data, 0x07CC); // rupYear
    Put32(data, 0);      // file history flags
    Put32(data, 0x0006); // the lowest version that reads it: BIFF8
    return data;
}

QByteArray Window1()
{
    QByteArray data;
    Put16(data, 0);      // xWn
    Put16(data, 0);      // yWn
    Put16(data, 0x4000); // dxWn
    Put16(data, 0x2000); // dyWn
    Put16(data, 0x0038); // the horizontal and vertical scroll bars and the sheet tabs
    Put16(data, 0);      // itabCur
    Put16(data, 0);      // itabFirst
    Put16(data, 1);      // ctabSel
    Put16(data, 600);    // wTabRatio
    return data;
}

QByteArray Font(bool isBold)
{
    QByteArray data;
    Put16(data, 200);            // dyHeight, in twentieths of a point
    Put16(data, isBold ? 1 : 0); // as older readers expect it; neither italic, struck out, outlined nor shadowed
    Put16(data, 0x7FFF);         // icv: the automatic colour
    Put16(data, isBold ? 700 : 400);
    Put16(data, 0);       // sss: neither superscript nor subscript
    data.append(char(0)); // uls: not underlined
    data.append(char(2)); // bFamily: swiss
    data.append(char(0)); // bCharSet: ANSI
    data.append(char(0));
    PutShortString(data, u"Arial");
    return data;
}

struct Alignments
{
    quint8 Horizontal;
    bool Wraps;
    quint8 Vertical;
};

enum HorizontalAlignment : quint8 { General = 0, Left = 1, Centre = 2, Right = 3 };
enum VerticalAlignment : quint8 { Top = 0, Bottom = 2 };

QByteArray Xf(quint16 font, quint16 format, bool isStyle, Alignments alignment)
{
    QByteArray data;
    Put16(data, font);
    Put16(data, format);
    // Locked; a style XF has no parent (0xFFF), a cell's has the Normal style.
    Put16(data, isStyle ? 0xFFF5 : 0x0001);
    data.append(char(alignment.Horizontal | (alignment.Wraps ? 0x08 : 0) | alignment.Vertical << 4));
    data.append(char(0)); // trot: no rotation
    data.append(char(0)); // no indent, no shrinking
    // A cell's XF says that it sets the number format, font, alignment, border, pattern and protection itself.
    data.append(char(isStyle ? 0 : 0xFC));
    Put32(data, 0);                  // no borders
    Put32(data, 0);                  // no diagonals, no fill pattern
    Put16(data, 0x0040 | 0x41 << 7); // icvFore and icvBack: the system's window colours
    return data;
}

QByteArray NormalStyle()
{
    QByteArray data;
    Put16(data, 0x8000);  // a built-in style, on XF 0
    data.append(char(0)); // istyBuiltIn: Normal
    data.append(char(0xFF));
    return data;
}

QByteArray BoundSheet8(const QString& name)
{
    QByteArray data;
    Put32(data, 0);       // lbPlyPos: where the sheet's BOF will be
    data.append(char(0)); // visible
    data.append(char(0)); // a worksheet
    PutShortString(data, QStringView(name).left(LongestSheetName));
    return data;
}

// The texts of every sheet, each once. A text that does not fit in the record goes on in a Continue record, which
// begins by repeating whether the letters take one byte or two.
class SharedStrings
{
public:
    int Add(const QString& text)
    {
        ++m_uses;
        const auto [found, isNew] = m_index.try_emplace(text, static_cast<int>(m_texts.size()));
        if (isNew)
            m_texts.push_back(text);
        return found->second;
    }

    void Write(Stream& stream) const
    {
        // Every so many texts, the ExtSST tells where one begins, so that a reader can go straight to it.
        constexpr qsizetype LongestExtSst = 128;
        const qsizetype perBucket = std::max<qsizetype>(8, (std::ssize(m_texts) + LongestExtSst - 1) / LongestExtSst);
        QByteArray extSst;
        Put16(extSst, static_cast<quint16>(perBucket));

        RecordType type = RecordType::SST;
        QByteArray data;
        Put32(data, m_uses);
        Put32(data, static_cast<quint32>(m_texts.size()));
        const auto flush = [&] {
            stream.Add(type, data);
            type = RecordType::Continue;
            data.clear();
        };
        for (qsizetype i = 0; i < std::ssize(m_texts); ++i) {
            const QStringView text = m_texts[i];
            const bool highByte = NeedsHighByte(text);
            const qsizetype letterSize = highByte ? 2 : 1;
            // The count and the flags are never parted from the first letter.
            if (data.size() + 3 + letterSize > LongestRecordData)
                flush();
            if (i % perBucket == 0) {
                const qsizetype recordStart = stream.Size();
                Put32(extSst, static_cast<quint32>(recordStart + 4 + data.size()));
                Put16(extSst, static_cast<quint16>(4 + data.size()));
                Put16(extSst, 0);
            }
            Put16(data, static_cast<quint16>(text.size()));
            data.append(char(highByte ? 1 : 0));
            for (qsizetype written = 0; written < text.size();) {
                if (data.size() + letterSize > LongestRecordData) {
                    flush();
                    data.append(char(highByte ? 1 : 0));
                }
                const qsizetype letters =
                    std::min(text.size() - written, (LongestRecordData - data.size()) / letterSize);
                PutLetters(data, text.mid(written, letters), highByte);
                written += letters;
            }
        }
        flush();
        stream.Add(RecordType::ExtSST, extSst);
    }

private:
    std::unordered_map<QString, int> m_index;
    std::vector<QString> m_texts;
    quint32 m_uses = 0;
};

quint16 FormatIndex(const QString& format, std::vector<QString>& customFormats)
{
    static const QHash<QString, quint16> builtIn{{"General", 0}, {"0", 1},        {"0.00", 2},
                                                 {"#,##0", 3},   {"#,##0.00", 4}, {"@", 49}};
    if (const auto found = builtIn.constFind(format); found != builtIn.constEnd())
        return *found;
    const auto custom = std::ranges::find(customFormats, format);
    if (custom == customFormats.end())
        customFormats.push_back(format);
    return static_cast<quint16>(FirstCustomFormat + (custom - customFormats.begin()));
}

Alignments AlignmentOf(Qt::Alignment alignment)
{
    const quint8 horizontal = alignment.testFlag(Qt::AlignRight)     ? Right
                              : alignment.testFlag(Qt::AlignHCenter) ? Centre
                                                                     : Left;
    return {horizontal, true, Top};
}

void WriteGlobals(Stream& stream, const std::vector<CellStyle>& styles)
{
    stream.Add(RecordType::BOF, Bof(WorkbookGlobals));
    QByteArray codePage;
    Put16(codePage, Utf16CodePage);
    stream.Add(RecordType::CodePage, codePage);
    stream.Add(RecordType::Window1, Window1());
    // Font 4 does not exist: a reader skips it, so four fonts are as many as can be written without minding it.
    for (const bool isBold : {false, true, false, false})
        stream.Add(RecordType::Font, Font(isBold));

    std::vector<QString> customFormats;
    std::vector<quint16> formats;
    formats.reserve(styles.size());
    for (const CellStyle& style : styles)
        formats.push_back(FormatIndex(style.NumberFormat, customFormats));
    for (size_t i = 0; i < customFormats.size(); ++i) {
        QByteArray data;
        Put16(data, static_cast<quint16>(FirstCustomFormat + i));
        PutString(data, customFormats[i]);
        stream.Add(RecordType::Format, data);
    }

    for (int i = 0; i < StyleXfs; ++i)
        stream.Add(RecordType::XF, Xf(RegularFont, 0, true, {General, false, Bottom}));
    stream.Add(RecordType::XF, Xf(RegularFont, 0, false, {General, false, Bottom}));
    for (size_t i = 0; i < styles.size(); ++i)
        stream.Add(RecordType::XF,
                   Xf(styles[i].IsBold ? BoldFont : RegularFont, formats[i], false, AlignmentOf(styles[i].Alignment)));
    stream.Add(RecordType::Style, NormalStyle());
}

QByteArray CellHeader(int row, const SheetCell& cell)
{
    QByteArray data;
    Put16(data, static_cast<quint16>(row));
    Put16(data, static_cast<quint16>(cell.Column));
    Put16(data, static_cast<quint16>(FirstCellXf + cell.Style));
    return data;
}

QByteArray Window2(bool isSelected)
{
    QByteArray data;
    // Gridlines, headings, zeros, the default colours and the outline symbols; the first sheet is the one shown.
    Put16(data, 0x00B6 | (isSelected ? 0x0600 : 0));
    Put16(data, 0);    // rwTop
    Put16(data, 0);    // colLeft
    Put16(data, 0x40); // icvHdr
    Put16(data, 0);
    Put16(data, 0); // wScaleSLV
    Put16(data, 0); // wScaleNormal
    Put32(data, 0);
    return data;
}

// Wraps texts as the spreadsheet does: in the sheet's font, within the cell's columns less their margins.
class Wrapping
{
public:
    int LinesOf(const SheetCell& cell, const std::vector<double>& widths, bool isBold) const
    {
        double digits = 0;
        for (int column = cell.Column; column < cell.Column + cell.Span; ++column)
            digits += column < std::ssize(widths) ? widths[column] : DefaultColumnWidth;
        const double room = std::max(digits * DigitWidth - 2 * CellMargin, 1.0);
        const SheetFont& font = isBold ? m_bold : m_regular;
        int lines = 0;
        for (const QString& paragraph : cell.Text.left(LongestCellText).split('\n')) {
            if (font.Metrics.horizontalAdvance(paragraph) <= room) {
                ++lines;
                continue;
            }
            QTextLayout layout(paragraph, font.Font);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                ++lines;
            }
            layout.endLayout();
        }
        return std::max(lines, 1);
    }

private:
    static constexpr double DigitWidth = 7;
    static constexpr double CellMargin = 2;
    static constexpr double DefaultColumnWidth = 8.43;

    struct SheetFont
    {
        QFont Font;
        QFontMetricsF Metrics;
    };

    static SheetFont FontOf(bool isBold)
    {
        QFont font("Arial");
        font.setPixelSize(13); // 10 points on a screen of 96 dots an inch
        font.setBold(isBold);
        return {font, QFontMetricsF(font)};
    }

    const SheetFont m_regular = FontOf(false);
    const SheetFont m_bold = FontOf(true);
};

// A row of the default height shows one line of text: one whose texts take more lines is made as tall as these.
void WriteRowHeight(Stream& stream, int row, const Sheet& sheet, const std::vector<CellStyle>& styles,
                    const Wrapping& wrapping)
{
    constexpr int TallestRow = 8180; // 409 points
    const std::vector<SheetCell>& cells = sheet.Rows[row];
    int lines = 1;
    for (const SheetCell& cell : cells) {
        if (!cell.Number && !cell.Text.isEmpty())
            lines = std::max(lines, wrapping.LinesOf(cell, sheet.ColumnWidths, styles.at(cell.Style).IsBold));
    }
    if (lines == 1)
        return;
    QByteArray data;
    Put16(data, static_cast<quint16>(row));
    Put16(data, static_cast<quint16>(cells.front().Column));
    Put16(data, static_cast<quint16>(cells.back().Column + cells.back().Span));
    Put16(data, static_cast<quint16>(std::min(lines * LineHeight, TallestRow)));
    Put16(data, 0);
    Put16(data, 0);
    Put16(data, 0x0100 | 0x0040); // the height is the row's own (fUnsynced)
    Put16(data, StyleXfs);
    stream.Add(RecordType::Row, data);
}

void WriteSheet(Stream& stream, const Sheet& sheet, bool isFirst, const std::vector<CellStyle>& styles,
                SharedStrings& strings)
{
    if (std::ssize(sheet.Rows) > RowsInSheet)
        throw base::Error(QString("A sheet holds %1 rows at most.").arg(RowsInSheet));
    stream.Add(RecordType::BOF, Bof(Worksheet));

    int columns = static_cast<int>(sheet.ColumnWidths.size());
    for (const auto& row : sheet.Rows) {
        for (const SheetCell& cell : row)
            columns = std::max(columns, cell.Column + cell.Span);
    }
    if (columns > ColumnsInSheet)
        throw base::Error(QString("A sheet holds %1 columns at most.").arg(ColumnsInSheet));

    for (size_t column = 0; column < sheet.ColumnWidths.size(); ++column) {
        QByteArray data;
        Put16(data, static_cast<quint16>(column));
        Put16(data, static_cast<quint16>(column));
        Put16(data, static_cast<quint16>(std::clamp(sheet.ColumnWidths[column], 0.0, 255.0) * 256));
        Put16(data, StyleXfs); // the default cell XF
        Put16(data, 0);        // neither hidden nor fitted
        Put16(data, 0);
        stream.Add(RecordType::ColInfo, data);
    }

    QByteArray dimensions;
    Put32(dimensions, 0);
    Put32(dimensions, static_cast<quint32>(sheet.Rows.size())); // the row after the last
    Put16(dimensions, 0);
    Put16(dimensions, static_cast<quint16>(sheet.Rows.empty() ? 0 : columns));
    Put16(dimensions, 0);
    stream.Add(RecordType::Dimensions, dimensions);

    std::vector<QByteArray> merges;
    const Wrapping wrapping;
    for (int row = 0; row < std::ssize(sheet.Rows); ++row) {
        WriteRowHeight(stream, row, sheet, styles, wrapping);
        for (const SheetCell& cell : sheet.Rows[row]) {
            QByteArray data = CellHeader(row, cell);
            if (cell.Number) {
                PutDouble(data, *cell.Number);
                stream.Add(RecordType::Number, data);
            } else if (!cell.Text.isEmpty()) {
                Put32(data, strings.Add(cell.Text.left(LongestCellText)));
                stream.Add(RecordType::LabelSst, data);
            } else {
                stream.Add(RecordType::Blank, data);
            }
            if (cell.Span > 1) {
                QByteArray& range = merges.emplace_back();
                Put16(range, static_cast<quint16>(row));
                Put16(range, static_cast<quint16>(row));
                Put16(range, static_cast<quint16>(cell.Column));
                Put16(range, static_cast<quint16>(cell.Column + cell.Span - 1));
            }
        }
    }

    stream.Add(RecordType::Window2, Window2(isFirst));
    for (size_t first = 0; first < merges.size(); first += MergesInRecord) {
        const size_t count = std::min<size_t>(MergesInRecord, merges.size() - first);
        QByteArray data;
        Put16(data, static_cast<quint16>(count));
        for (size_t i = first; i < first + count; ++i)
            data.append(merges[i]);
        stream.Add(RecordType::MergeCells, data);
    }
    stream.Add(RecordType::EOF_, {});
}

} // namespace

QByteArray Workbook(const std::vector<CellStyle>& styles, const std::vector<Sheet>& sheets)
{
    Stream stream;
    WriteGlobals(stream, styles);
    std::vector<qsizetype> sheetPositions;
    sheetPositions.reserve(sheets.size());
    for (const Sheet& sheet : sheets)
        sheetPositions.push_back(stream.Add(RecordType::BoundSheet8, BoundSheet8(sheet.Name)));

    // The shared strings come at the end of the globals, but the sheets refer to them: the sheets are written apart
    // first, and put after the globals once these are complete.
    SharedStrings strings;
    Stream cells;
    std::vector<qsizetype> sheetStarts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        sheetStarts.push_back(cells.Size());
        WriteSheet(cells, sheets[i], i == 0, styles, strings);
    }
    strings.Write(stream);
    stream.Add(RecordType::EOF_, {});

    for (size_t i = 0; i < sheets.size(); ++i)
        stream.Patch(sheetPositions[i], static_cast<quint32>(stream.Size() + sheetStarts[i]));
    stream.Bytes().append(cells.Bytes());
    return CompoundFile("Workbook", stream.Bytes());
}

} // namespace printing
