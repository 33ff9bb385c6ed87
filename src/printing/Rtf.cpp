/*
 * Turns RTF into paragraphs of runs, and these into HTML or plain words. Reader goes through the
 * text once: braces save and restore the look, control words change it or add characters, and
 * whatever ends up as text passes through Append. Text that does not begin as RTF bypasses the
 * reader. The colour table is collected on the way, and runs keep mere indexes into it, which are
 * looked up when the HTML is written.
 */
#include "printing/Rtf.h"

#include <QColor>
#include <QTextDocument>

#include <vector>

namespace printing {
namespace {

// The state that a group saves at its opening brace and gives back at its closing one. SameLook
// leaves out UnicodeSkip and Skipped, which steer the reading and do not show in the text.
struct Format
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HalfPoints = 0; // 0: the document's own size
    int Colour = 0;     // an index into the colour table; 0 is the default colour
    int UnicodeSkip = 1;
    bool Skipped = false; // inside a destination that holds no reading: fonts, styles, pictures, document info

    bool SameLook(const Format& other) const
    {
        return Bold == other.Bold && Italic == other.Italic && Underline == other.Underline &&
               HalfPoints == other.HalfPoints && Colour == other.Colour;
    }
};

struct Run
{
    Format Look;
    QString Text;
};

struct Paragraph
{
    Qt::Alignment Alignment = Qt::AlignLeft;
    std::vector<Run> Runs;
};

// The destinations whose text is not part of the reading.
bool IsSkippedDestination(const QString& word)
{
    // A field's instruction is skipped but its result, fldrslt, is not, so what the field last
    // showed is read.
    static const QStringList skipped = {"fonttbl",    "colortbl",
                                        "stylesheet", "info",
                                        "pict",       "object",
                                        "header",     "footer",
                                        "headerl",    "headerr",
                                        "footerl",    "footerr",
                                        "themedata",  "colorschememapping",
                                        "datastore",  "latentstyles",
                                        "listtable",  "listoverridetable",
                                        "rsidtbl",    "generator",
                                        "xmlnstbl",   "pgdsctbl",
                                        "filetbl",    "revtbl",
                                        "fldinst",    "pn",
                                        "listpicture"};
    return skipped.contains(word);
}

// Windows-1252, which RTF's hexadecimal escapes use, differs from Latin-1 only from 0x80 to 0x9F.
QChar FromCodePage1252(int byte)
{
    // Indexed from 0x80: byte 0x92 is entry 18, the right single quote U+2019. Bytes without a
    // character stand for themselves, such as 0x81.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

// Holds a reference to the text, which must outlive the reader. Read is to be called once, before
// Paragraphs and Colours are asked for, as it carries m_at to the end of the text.
class Reader
{
public:
    // One paragraph exists from the start, so that Append and the alignment words can use the last
    // one unchecked.
    explicit Reader(const QString& text) : m_text(text) { m_paragraphs.emplace_back(); }

    void Read()
    {
        while (m_at < m_text.size()) {
            const QChar character = m_text[m_at++];
            if (character == '{') {
                m_groups.push_back(m_look);
                // True just for what directly follows the brace, since words such as info or
                // colortbl count as destinations only there.
                m_groupStart = true;
                continue;
            }
            if (character == '}') {
                // Compared before the group is popped, while the depth still is that of the colour
                // table.
                if (m_readingColours == m_groups.size())
                    m_readingColours = 0;
                if (!m_groups.empty()) {
                    m_look = m_groups.back();
                    m_groups.pop_back();
                }
                m_groupStart = false;
                continue;
            }
            if (character == '\\') {
                ControlWord();
                m_groupStart = false;
                continue;
            }
            m_groupStart = false;
            if (character == '\r' || character == '\n')
                continue;
            Append(character);
        }
    }

    const std::vector<Paragraph>& Paragraphs() const { return m_paragraphs; }
    const std::vector<QColor>& Colours() const { return m_colours; }

private:
    void ControlWord()
    {
        if (m_at >= m_text.size())
            return;
        const QChar first = m_text[m_at];
        if (!first.isLetter()) {
            ++m_at;
            ControlSymbol(first);
            return;
        }
        QString word;
        while (m_at < m_text.size() && m_text[m_at].isLetter() && m_text[m_at].unicode() < 128)
            word += m_text[m_at++];
        bool hasNumber = false;
        int number = 0;
        bool negative = false;
        if (m_at < m_text.size() && m_text[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        while (m_at < m_text.size() && m_text[m_at].isDigit()) {
            hasNumber = true;
            number = number * 10 + m_text[m_at++].digitValue();
            // Held at a million so that a long row of digits cannot overflow the int.
            if (number > 1000000)
                number = 1000000;
        }
        if (negative)
            number = -number;
        // One blank ends the word and is not text; a second one is.
        if (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
        Apply(word, hasNumber, number);
    }

    void ControlSymbol(QChar symbol)
    {
        if (symbol == '\'') {
            const int byte = m_text.mid(m_at, 2).toInt(nullptr, 16);
            m_at += 2;
            if (m_pendingSkip > 0)
                --m_pendingSkip;
            else
                Append(FromCodePage1252(byte), true);
        } else if (symbol == '*') {
            // The next control word, whatever it is, then marks its group as skipped.
            m_destinationUnknown = true;
        } else if (symbol == '~') {
            Append(QChar(0x00A0));
        } else if (symbol == '_') {
            Append(QChar(0x2011));
        } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
            Append(symbol);
        } else if (symbol == '\r' || symbol == '\n') {
            NewParagraph();
        }
    }

    // Acts on one control word. The order of the checks counts: destinations first, then the
    // colour table, then formatting. Words not listed are ignored, and the text after them is
    // read. Alignment words change the paragraph in progress, even when part of it is already
    // read.
    void Apply(const QString& word, bool hasNumber, int number)
    {
        const bool on = !hasNumber || number != 0;
        if (m_destinationUnknown) {
            // "\*\word": a destination that a reader may ignore.
            m_destinationUnknown = false;
            m_look.Skipped = true;
            return;
        }
        if (m_groupStart && word == "colortbl") {
            // At least 1, since the brace before it has pushed a look; 0 can thus mean that no
            // table is being read.
            m_readingColours = m_groups.size();
            m_colours.clear();
            m_colour = {};
            return;
        }
        if (m_groupStart && IsSkippedDestination(word)) {
            m_look.Skipped = true;
            return;
        }
        if (m_readingColours && m_readingColours == m_groups.size()) {
            if (word == "red")
                m_colour.Red = number;
            else if (word == "green")
                m_colour.Green = number;
            else if (word == "blue")
                m_colour.Blue = number;
            return;
        }
        if (word == "b")
            m_look.Bold = on;
        else if (word == "i")
            m_look.Italic = on;
        else if (word == "ul")
            m_look.Underline = on;
        else if (word == "ulnone")
            m_look.Underline = false;
        else if (word == "fs")
            m_look.HalfPoints = hasNumber ? number : 0;
        else if (word == "cf")
            m_look.Colour = number;
        else if (word == "plain") {
            // \plain resets the character formatting alone. Were Skipped lost, the text after it
            // in a style sheet or header would show up in the reading.
            const Format kept = m_look;
            m_look = {};
            m_look.UnicodeSkip = kept.UnicodeSkip;
            m_look.Skipped = kept.Skipped;
        } else if (word == "uc")
            m_look.UnicodeSkip = qMax(0, number);
        else if (word == "u") {
            // Numbers above 32767 may come as negative ones: -257 + 65536 is 65279, or U+FEFF.
            Append(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number)));
            m_pendingSkip = m_look.UnicodeSkip;
            return;
        } else if (word == "par" || word == "sect")
            NewParagraph();
        else if (word == "line")
            Append('\n');
        else if (word == "tab")
            Append('\t');
        else if (word == "bullet")
            Append(QChar(0x2022));
        else if (word == "emdash")
            Append(QChar(0x2014));
        else if (word == "endash")
            Append(QChar(0x2013));
        else if (word == "lquote")
            Append(QChar(0x2018));
        else if (word == "rquote")
            Append(QChar(0x2019));
        else if (word == "ldblquote")
            Append(QChar(0x201C));
        else if (word == "rdblquote")
            Append(QChar(0x201D));
        else if (word == "pard" || word == "ql")
            m_paragraphs.back().Alignment = Qt::AlignLeft;
        else if (word == "qc")
            m_paragraphs.back().Alignment = Qt::AlignHCenter;
        else if (word == "qr")
            m_paragraphs.back().Alignment = Qt::AlignRight;
        else if (word == "qj")
            m_paragraphs.back().Alignment = Qt::AlignJustify;
    }

    // Takes a character to where it belongs: dropped as a substitute, used by the colour table,
    // dropped in a skipped destination or added to the last run. fromEscape marks one that
    // ControlSymbol has already checked against the substitutes.
    void Append(QChar character, bool fromEscape = false)
    {
        if (!fromEscape && m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (m_readingColours && m_readingColours == m_groups.size()) {
            // A semicolon closes an entry. In {\colortbl;\red255\green0\blue0;} the first closes
            // the empty entry 0, the default colour, and the second stores red as entry 1.
            if (character == ';') {
                m_colours.push_back(QColor(m_colour.Red, m_colour.Green, m_colour.Blue));
                m_colour = {};
            }
            return;
        }
        if (m_look.Skipped)
            return;
        std::vector<Run>& runs = m_paragraphs.back().Runs;
        if (runs.empty() || !runs.back().Look.SameLook(m_look))
            runs.push_back({m_look, {}});
        runs.back().Text += character;
    }

    // Carries the alignment over, as RTF keeps it until \pard or another alignment word.
    void NewParagraph()
    {
        if (m_look.Skipped)
            return;
        const Qt::Alignment alignment = m_paragraphs.back().Alignment;
        m_paragraphs.emplace_back();
        m_paragraphs.back().Alignment = alignment;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    Format m_look;
    std::vector<Format> m_groups;
    std::vector<Paragraph> m_paragraphs;
    std::vector<QColor> m_colours;
    struct
    {
        int Red = 0;
        int Green = 0;
        int Blue = 0;
    } m_colour;
    size_t m_readingColours = 0; // the group depth of the colour table while it is read
    bool m_groupStart = false;
    bool m_destinationUnknown = false;
    int m_pendingSkip = 0;
};

// A reading ends with the paragraph mark of its last line: that empty paragraph is not a line of its own.
std::vector<Paragraph> WithoutTrailingEmpty(std::vector<Paragraph> paragraphs)
{
    // One paragraph stays even if nothing was read. A paragraph with skipped text alone has no
    // runs and counts as empty.
    while (paragraphs.size() > 1 && paragraphs.back().Runs.empty())
        paragraphs.pop_back();
    return paragraphs;
}

// Escapes first: the tags put in afterwards would otherwise be escaped themselves. A tab becomes a
// wide space, as HTML folds tabs into a single blank.
QString Escaped(const QString& text)
{
    return text.toHtmlEscaped().replace('\n', "<br>").replace('\t', "&emsp;");
}

QString AlignmentName(Qt::Alignment alignment)
{
    if (alignment == Qt::AlignHCenter)
        return "center";
    if (alignment == Qt::AlignRight)
        return "right";
    if (alignment == Qt::AlignJustify)
        return "justify";
    return "left";
}

} // namespace

bool IsRtf(const QString& text)
{
    return text.trimmed().startsWith("{\\rtf");
}

QString RtfToHtml(const QString& text)
{
    // The pair \r\n goes first, or it would turn into two line breaks.
    if (!IsRtf(text))
        return "<p style=\"margin:0\">" + Escaped(QString(text).replace("\r\n", "\n").replace('\r', '\n')) + "</p>";
    Reader reader(text);
    reader.Read();
    QString html;
    for (const Paragraph& paragraph : WithoutTrailingEmpty(reader.Paragraphs())) {
        html += QString("<p style=\"margin:0; text-align:%1\">").arg(AlignmentName(paragraph.Alignment));
        // Gives an empty paragraph something to hold it open as a blank line.
        if (paragraph.Runs.empty())
            html += "&nbsp;";
        for (const Run& run : paragraph.Runs) {
            QStringList style;
            if (run.Look.Bold)
                style << "font-weight:bold";
            if (run.Look.Italic)
                style << "font-style:italic";
            if (run.Look.Underline)
                style << "text-decoration:underline";
            if (run.Look.HalfPoints > 0)
                style << QString("font-size:%1pt").arg(run.Look.HalfPoints / 2.0);
            // Colour 0 and an index beyond the table leave the document's own colour.
            if (run.Look.Colour > 0 && run.Look.Colour < static_cast<int>(reader.Colours().size()))
                style << "color:" + reader.Colours()[run.Look.Colour].name();
            html += style.isEmpty() ? Escaped(run.Text)
                                    : "<span style=\"" + style.join("; ") + "\">" + Escaped(run.Text) + "</span>";
        }
        html += "</p>";
    }
    return html;
}

// A \line inside a paragraph gives a line break too, so the result may have more lines than the
// reading has paragraphs.
QString RtfToPlainText(const QString& text)
{
    if (!IsRtf(text))
        return text;
    Reader reader(text);
    reader.Read();
    QStringList lines;
    for (const Paragraph& paragraph : WithoutTrailingEmpty(reader.Paragraphs())) {
        QString line;
        for (const Run& run : paragraph.Runs)
            line += run.Text;
        lines << line;
    }
    return lines.join('\n');
}

void ReadRtf(const QString& text, QTextDocument& document)
{
    document.setHtml(RtfToHtml(text));
}

} // namespace printing
