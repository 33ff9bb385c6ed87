/*
 * Turns a template file into a Template and reads the folder's shared style sheet. The first "---"
 * line splits the text: each line above it is matched against a table of patterns, whose handler
 * fills in the Template, and the text below becomes the body. Declarations take effect in the
 * order written, so a parameter must come before the source that uses it, and a source before its
 * group. Partials are put into the body last. Whatever cannot be read or understood ends the
 * reading with a base::Error.
 */
#include "printing/Template.h"

#include "base/Error.h"

#include <QRegularExpression>

namespace printing {
namespace {

using Match = QRegularExpressionMatch;

constexpr int DeepestPartial = 8;
constexpr double DefaultMargin = 12; // millimetres

QString ReadEntry(const QDir& folder, const QString& entry)
{
    QFile file(folder.filePath(entry));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw base::Error(QString("%1 cannot be read: %2").arg(entry, file.errorString()));
    // Text mode has already turned "\r\n" into "\n", so callers can split at "\n" alone.
    return QTextStream(&file).readAll();
}

// A file named as it is written is opened at once; the folder is listed only for another letter case.
std::optional<QString> ReadFile(const QDir& folder, const QString& fileName)
{
    if (QFileInfo(folder, fileName).isFile())
        return ReadEntry(folder, fileName);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (SameName(entry, fileName))
            return ReadEntry(folder, entry);
    }
    return std::nullopt;
}

QString ReadRequiredFile(const QDir& folder, const QString& fileName)
{
    if (const auto text = ReadFile(folder, fileName))
        return *text;
    throw base::Error(QString("%1 is not in %2.").arg(fileName, QDir::toNativeSeparators(folder.path())));
}

// Only the text passed in is scanned here; a partial's own partials are resolved by the recursive
// call before its text is added. For "a{{> head }}b" the pieces are "a", the text of head.html,
// then "b".
QString WithPartials(const QDir& folder, const QString& text, int depth = 0)
{
    static const QRegularExpression partial(R"(\{\{>\s*([\w-]+)\s*\}\})");
    QString whole;
    qsizetype done = 0;
    for (const Match& match : partial.globalMatch(text)) {
        // Depth is the only guard against endless inclusion. The body is depth 0, so partials may
        // nest eight deep and a ninth level throws, whether or not a name repeats.
        if (depth == DeepestPartial)
            throw base::Error(QString("The partial %1 includes itself.").arg(match.captured(1)));
        whole += text.mid(done, match.capturedStart() - done);
        whole += WithPartials(folder, ReadRequiredFile(folder, match.captured(1) + ".html"), depth + 1);
        done = match.capturedEnd();
    }
    return whole + text.mid(done);
}

QPageLayout PageOf(QPageSize::PageSizeId size, bool landscape, double margin)
{
    return {QPageSize(size), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter};
}

void DeclarePage(Template& report, const Match& match)
{
    static const QHash<QString, QPageSize::PageSizeId> sizes{{"letter", QPageSize::Letter},
                                                             {"legal", QPageSize::Legal},
                                                             {"folio", QPageSize::Folio},
                                                             {"a4", QPageSize::A4},
                                                             {"a5", QPageSize::A5}};
    // An absent margin must be told apart from "0mm", since both would convert to 0. The pattern
    // admits 0 to 39.
    const double margin = match.hasCaptured(3) ? match.captured(3).toDouble() : DefaultMargin;
    // The patterns ignore case, so the size is lowered to match the keys; the pattern admits no
    // size that the table lacks.
    report.Page = PageOf(sizes[match.captured(1).toLower()], SameName(match.captured(2), "landscape"), margin);
}

void DeclareParameter(Template& report, const Match& match)
{
    using enum Template::Type;
    static const QHash<QString, Template::Type> types{
        {"text", Text}, {"number", Number}, {"date", Date}, {"datetime", DateTime}};
    report.Parameters.push_back({match.captured(1), types[match.captured(2).toLower()]});
}

void DeclareSource(Template& report, const Match& match)
{
    // A quoted text may hold commas and spaces: "'a, b', From" gives two arguments, 'a, b' and
    // From. The quotes stay on, as they are what tells a text from a parameter's name.
    static const QRegularExpression argument(R"('[^']*'|[^,\s]+)");
    Template::Source source{match.captured(1), match.captured(2), match.captured(3), {}};
    for (const Match& found : argument.globalMatch(match.captured(4))) {
        const QString name = found.captured();
        if (!name.startsWith('\'') && !FindNamed(report.Parameters, name))
            throw base::Error(QString("The source %1 is given %2, which is no parameter.").arg(source.Name, name));
        source.Arguments << name;
    }
    report.Sources.push_back(source);
}

void DeclareGroup(Template& report, const Match& match)
{
    if (!FindNamed(report.Sources, match.captured(2)))
        throw base::Error(QString("The group %1 needs a source %2.").arg(match.captured(1), match.captured(2)));
    report.Groups.push_back({match.captured(1), match.captured(2), match.captured(3)});
}

void Declare(Template& report, const QString& line)
{
    struct Declaration
    {
        const char* Pattern;
        void (*Apply)(Template&, const Match&);
    };
    static const Declaration declarations[] = {
        {"title (.+)", [](Template& t, const Match& m) { t.Title = m.captured(1); }},
        {"footer (.+)", [](Template& t, const Match& m) { t.Footer = m.captured(1); }},
        {R"(page (letter|legal|folio|a4|a5) (portrait|landscape)(?: ([1-3]?\d)mm)?)", DeclarePage},
        {R"(parameter (\w+) (text|number|date|datetime))", DeclareParameter},
        {R"(text (\w+) = (.+))", [](Template& t, const Match& m) { t.Texts[m.captured(1).toLower()] = m.captured(2); }},
        {R"(source (\w+) = (?:(\w+)\.\.)?(\w+) ?\((.*)\))", DeclareSource},
        {R"(group (\w+) = (\w+) by (\w+))", DeclareGroup},
        {R"(subreport (\w+) = (.+))",
         [](Template& t, const Match& m) {
             t.Subreports.push_back({m.captured(1), m.captured(2)});
         }},
    };
    // Compiled once for every template that is read.
    static const std::vector<QRegularExpression> forms = [] {
        std::vector<QRegularExpression> compiled;
        for (const auto& declaration : declarations)
            compiled.emplace_back(QRegularExpression::anchoredPattern(QString(declaration.Pattern)),
                                  QRegularExpression::CaseInsensitiveOption);
        return compiled;
    }();
    for (size_t at = 0; at < std::size(declarations); ++at) {
        if (const Match match = forms[at].match(line); match.hasMatch())
            return declarations[at].Apply(report, match);
    }
    throw base::Error(QString("The line \"%1\" is not understood.").arg(line));
}

} // namespace

Template ReadTemplate(const QDir& folder, const QString& fileName)
{
    // The option lets ^ and $ match at each line. As \s also takes line breaks, blank lines right
    // after the divider are dropped from the body.
    static const QRegularExpression divider(R"(^---\s*$)", QRegularExpression::MultilineOption);
    const QString text = ReadRequiredFile(folder, fileName);
    const Match division = divider.match(text);
    if (!division.hasMatch())
        throw base::Error(QString("%1 has no line \"---\" between its declarations and its body.").arg(fileName));

    Template report;
    // Set before the declarations are read, so that a page line replaces it.
    report.Page = PageOf(QPageSize::Letter, false, DefaultMargin);
    for (const QString& written : text.left(division.capturedStart()).split('\n')) {
        // Runs of spaces become one before matching, which lets the patterns ask for single
        // spaces; this also holds inside quoted texts.
        if (const QString line = written.simplified(); !line.isEmpty() && !line.startsWith('#'))
            Declare(report, line);
    }
    report.Body = WithPartials(folder, text.mid(division.capturedEnd()));
    return report;
}

QString ReadHouseStyle(const QDir& folder)
{
    // Only a missing file gives an empty style; one that is there but cannot be opened still
    // throws.
    return ReadFile(folder, "House.css").value_or(QString());
}

} // namespace printing
