#include "printing/Merge.h"

#include "base/Error.h"
#include "base/Text.h"
#include "printing/Formats.h"

#include <QRegularExpression>

#include <deque>
#include <numeric>
#include <unordered_map>

namespace printing {
namespace {

// A tag to print, or the name of a section, read once however many rows print it.
struct Tag
{
    QString Expression;
    QString FormatName;
    QString Name; // in lower case, when the expression is a plain name
    bool IsSubreport = false;
    // A tag prints from the same table row after row, so it keeps the last column that it found.
    mutable const db::Rows* LastTable = nullptr;
    mutable int LastColumn = -1;
    mutable std::optional<Format> Kind; // known once the tag first prints
};

Tag ReadTag(const QString& text)
{
    Tag tag{.Expression = text.section(':', 0, 0).trimmed(),
            .FormatName = text.section(':', 1).trimmed(),
            .IsSubreport = text.startsWith("subreport ")};
    static const QRegularExpression plainName(R"(^\w+$)");
    if (plainName.match(tag.Expression).hasMatch())
        tag.Name = tag.Expression.toLower();
    if (tag.IsSubreport)
        tag.Expression = text.section(' ', 1);
    return tag;
}

// A template's text read once into what it is made of, so that rows then fill it without reading it again.
struct Step
{
    enum class Kind { Text, LineEnd, Value, Section, Inverted, Partial };
    Kind What;
    QString Text;             // the text or the line end as written, or the name of a section or a partial
    size_t Tag = 0;           // of a value, or of a section's condition
    std::vector<Step> Inside; // of a section
};

[[noreturn]] void Malformed(const QString& what, qsizetype position)
{
    throw base::Error(QString("%1 at %2.").arg(what).arg(position));
}

// Custom delimiters, as in "{{=<% %>=}}", may hold no space and no equals sign.
std::optional<std::pair<QString, QString>> Delimiters(const QString& tag)
{
    if (tag.size() < 5 || !tag.endsWith('='))
        return std::nullopt;
    const QStringList both = tag.mid(1, tag.size() - 2).trimmed().split(' ', Qt::SkipEmptyParts);
    const auto isValid = [](const QString& one) {
        return std::ranges::none_of(one, [](QChar character) { return character == '=' || character.isSpace(); });
    };
    if (both.size() != 2 || !isValid(both[0]) || !isValid(both[1]))
        return std::nullopt;
    return std::pair{both[0], both[1]};
}

// Reads Mustache: values, sections, inverted sections, comments and custom delimiters.
class Reader
{
public:
    explicit Reader(std::vector<Tag>& tags) : m_tags(tags) {}

    std::vector<Step> Read(const QString& text)
    {
        std::vector<Step> root;
        std::vector<std::pair<Step*, qsizetype>> open; // each open section, with where its tag began
        const auto into = [&]() -> std::vector<Step>& { return open.empty() ? root : open.back().first->Inside; };
        QString begin = "{{";
        QString end = "}}";
        qsizetype position = 0;
        qsizetype textStart = 0;
        const auto endText = [&](qsizetype at) {
            if (at > textStart)
                into().push_back({.What = Step::Kind::Text, .Text = text.mid(textStart, at - textStart)});
        };

        while (position < text.size()) {
            const QChar character = text[position];
            if (character == '\n' || character == '\r') {
                endText(position);
                const qsizetype length = character == '\r' && text.mid(position + 1, 1) == "\n" ? 2 : 1;
                into().push_back({.What = Step::Kind::LineEnd, .Text = text.mid(position, length)});
                position += length;
                textStart = position;
                continue;
            }
            if (!QStringView(text).sliced(position).startsWith(begin)) {
                ++position;
                continue;
            }

            endText(position);
            const qsizetype tagStart = position;
            qsizetype contents = position + begin.size();
            const bool isTriple = begin == "{{" && end == "}}" && contents < text.size() && text[contents] == '{';
            if (isTriple)
                ++contents;
            const QString& closing = isTriple ? QStringLiteral("}}}") : end;
            const qsizetype tagEnd = text.indexOf(closing, contents);
            if (tagEnd < 0)
                Malformed("Unclosed tag", tagStart);
            position = textStart = tagEnd + closing.size();
            const QString tag = text.mid(contents, tagEnd - contents).trimmed();

            if (isTriple) {
                into().push_back(Value(tag));
                continue;
            }
            const QChar kind = tag.isEmpty() ? QChar() : tag.front();
            const QString name = tag.mid(1).trimmed();
            if (kind == '=') {
                const auto delimiters = Delimiters(tag);
                if (!delimiters)
                    Malformed("Invalid set delimiter tag", tagStart);
                std::tie(begin, end) = *delimiters;
            } else if (kind == '#' || kind == '^') {
                std::vector<Step>& steps = into();
                steps.push_back({.What = kind == '#' ? Step::Kind::Section : Step::Kind::Inverted, .Text = name});
                open.emplace_back(&steps.back(), tagStart);
            } else if (kind == '/') {
                if (open.empty())
                    Malformed(QString("Unopened section \"%1\"").arg(name), tagStart);
                if (open.back().first->Text != name)
                    Malformed(QString("Unclosed section \"%1\"").arg(open.back().first->Text), open.back().second);
                open.pop_back();
            } else if (kind == '>') {
                into().push_back({.What = Step::Kind::Partial, .Text = name});
            } else if (kind == '&') {
                into().push_back(Value(name));
            } else if (kind != '!') {
                into().push_back(Value(tag));
            }
        }
        endText(position);
        if (!open.empty())
            Malformed(QString("Unclosed section \"%1\"").arg(open.front().first->Text), open.front().second);
        return root;
    }

private:
    Step Value(const QString& tag)
    {
        m_tags.push_back(ReadTag(tag));
        return {.What = Step::Kind::Value, .Tag = m_tags.size() - 1};
    }

    std::vector<Tag>& m_tags;
};

// Some rows of one source: a group, or a single row.
struct Scope
{
    QString Source;
    std::vector<int> Rows;
    bool IsGroup = false;
    int Ordinal = 0;
    const db::Rows* Table = nullptr; // the source's rows
};

class Filler
{
public:
    explicit Filler(const ReportData& data) : m_data(data) {}

    QString Fill(const QString& text)
    {
        const std::vector<Step> steps = Reader(m_tags).Read(text);
        Fill(steps);
        EndLine(nullptr);
        return std::move(m_text);
    }

private:
    void Fill(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            switch (step.What) {
            case Step::Kind::Text:
                m_text += step.Text;
                break;
            case Step::Kind::LineEnd:
                EndLine(&step.Text);
                break;
            case Step::Kind::Value:
                Print(m_tags[step.Tag]);
                break;
            case Step::Kind::Section:
            case Step::Kind::Inverted:
                FillSection(step);
                break;
            case Step::Kind::Partial:
                throw base::Error(QString("\"%1\" is no name for a partial.").arg(step.Text));
            }
        }
    }

    // A line that holds only a section's tags and blanks leaves nothing behind, not even its line end.
    void EndLine(const QString* lineEnd)
    {
        const bool isBlank = std::all_of(m_text.cbegin() + m_lineStart, m_text.cend(),
                                         [](QChar character) { return character == ' ' || character == '\t'; });
        if (m_lineHasSection && isBlank)
            m_text.truncate(m_lineStart);
        else if (lineEnd)
            m_text += *lineEnd;
        m_lineStart = m_text.size();
        m_lineHasSection = false;
    }

    void FillSection(const Step& section)
    {
        const bool isInverted = section.What == Step::Kind::Inverted;
        const SectionKind kind = KindOf(section.Text);
        if (kind.Condition) {
            const Tag& condition = *kind.Condition;
            const bool isSet = IsSet(condition.Name.isEmpty() ? Evaluate(condition.Expression) : FieldOf(condition));
            if (isSet != isInverted)
                FillOnce(section.Inside, nullptr);
            return;
        }

        std::vector<Scope> scopes = kind.Group ? GroupsOf(*kind.Group) : EachRowOf(kind.Source);
        if (isInverted) {
            if (scopes.empty())
                FillOnce(section.Inside, nullptr);
            return;
        }
        int ordinal = 0;
        for (Scope& scope : scopes) {
            scope.Ordinal = ++ordinal;
            FillOnce(section.Inside, &scope);
        }
    }

    void FillOnce(const std::vector<Step>& steps, const Scope* scope)
    {
        m_lineHasSection = true;
        m_open.push_back(scope);
        Fill(steps);
        m_open.pop_back();
        m_lineHasSection = true;
    }

    // What a section's name stands for: a group, a source's rows, or else a condition.
    struct SectionKind
    {
        const Template::Group* Group = nullptr;
        QString Source; // in lower case
        const Tag* Condition = nullptr;
    };

    SectionKind KindOf(const QString& name)
    {
        auto found = m_sections.constFind(name);
        if (found == m_sections.constEnd()) {
            SectionKind kind{.Group = FindNamed(m_data.Groups, name)};
            if (!kind.Group) {
                if (m_data.Sources.contains(name.toLower()))
                    kind.Source = name.toLower();
                else
                    kind.Condition = &m_conditions.emplace_back(ReadTag(name));
            }
            found = m_sections.insert(name, kind);
        }
        return *found;
    }

    void Print(const Tag& tag)
    {
        if (tag.IsSubreport) {
            m_text += Named(m_data.Subreports, tag.Expression);
            return;
        }
        const auto depth = std::ranges::count_if(m_open, [](const Scope* scope) { return scope && scope->IsGroup; });
        const QVariant value = tag.Name.isEmpty() ? Evaluate(tag.Expression) : FieldOf(tag);
        if (!tag.Kind)
            tag.Kind = FormatNamed(tag.FormatName);
        AddValueHtml(m_text, value, *tag.Kind, int(depth));
    }

    std::vector<Scope> EachRowOf(const QString& source) const
    {
        std::vector<Scope> scopes;
        const db::Rows* table = &*m_data.Sources.constFind(source);
        for (const int row : RowsInScope(source))
            scopes.push_back({source, {row}, false, 0, table});
        return scopes;
    }

    std::vector<Scope> GroupsOf(const Template::Group& group) const
    {
        const QString source = group.SourceName.toLower();
        const db::Rows* table = &*m_data.Sources.constFind(source);
        std::vector<Scope> scopes;
        QHash<QString, size_t> positions;
        const db::Column column = ColumnOf(*table, group.Column);
        for (const int row : RowsInScope(source)) {
            // As on the server, letter case and padding make no difference.
            const QString key = (*table)[row].Text(column).trimmed().toLower();
            auto found = positions.constFind(key);
            if (found == positions.constEnd()) {
                found = positions.insert(key, scopes.size());
                scopes.push_back({source, {}, true, 0, table});
            }
            scopes[*found].Rows.push_back(row);
        }
        return scopes;
    }

    const Scope* Innermost(const std::function<bool(const Scope&)>& fits) const
    {
        const auto found =
            std::find_if(m_open.rbegin(), m_open.rend(), [&](auto* open) { return open && fits(*open); });
        return found == m_open.rend() ? nullptr : *found;
    }

    // Inside a group, a source's name stands for the rows of that group.
    std::vector<int> RowsInScope(const QString& source) const
    {
        if (const Scope* scope = Innermost([&](const Scope& open) { return SameName(open.Source, source); }))
            return scope->Rows;
        std::vector<int> all(Named(m_data.Sources, source).Count());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    QVariant Evaluate(const QString& expression) const
    {
        if (expression.contains('=')) {
            const QVariant value = Evaluate(expression.section('=', 0, 0).trimmed());
            return SameName(base::ValueText(value).trimmed(), expression.section('=', 1).trimmed());
        }
        if (expression.startsWith("count ")) {
            const QString counted = expression.section(' ', 1);
            if (const Template::Group* group = FindNamed(m_data.Groups, counted))
                return int(GroupsOf(*group).size());
            return int(RowsInScope(counted).size());
        }
        if (expression.startsWith("sum "))
            return Sum(expression.section(' ', 1));
        // A column may have a point in its name ("Trans. Date"): only a source's name before the point names a source.
        if (expression.contains('.') && m_data.Sources.contains(expression.section('.', 0, 0).toLower())) {
            const QString source = expression.section('.', 0, 0);
            const db::Rows rows = Named(m_data.Sources, source);
            const Scope* scope = Innermost([&](const Scope& open) { return SameName(open.Source, source); });
            return (scope ? rows[scope->Rows.front()] : rows.FirstOrNulls()).Value(expression.section('.', 1));
        }
        return Field(expression);
    }

    double Sum(const QString& field) const
    {
        const QString source = field.section('.', 0, 0);
        const db::Rows rows = Named(m_data.Sources, source);
        const db::Column column = ColumnOf(rows, field.section('.', 1));
        // Added in ten-thousandths, the server's unit of money, so that a long column does not drift.
        constexpr double Scale = 10000;
        double total = 0;
        for (const int row : RowsInScope(source))
            total += std::round(rows[row].Number(column) * Scale);
        return total / Scale;
    }

    // Found once for a whole column, by its position; a name that the rows lack is left to fail as the rows say.
    static db::Column ColumnOf(const db::Rows& rows, const QString& name)
    {
        const auto found =
            std::ranges::find_if(rows.Columns(), [&](const QString& one) { return SameName(one, name); });
        return found == rows.Columns().end() ? db::Column(name) : db::Column(int(found - rows.Columns().begin()));
    }

    // A column of the innermost row or group that has one, else what Field finds.
    QVariant FieldOf(const Tag& tag)
    {
        for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
            const Scope* scope = *open;
            if (!scope || !scope->Table)
                continue;
            // Printing takes only a date's day and time of day, so the time zone is not asked for each row.
            if (const int column = PositionOf(*scope->Table, tag); column >= 0)
                return scope->Table->StoredCell(scope->Rows.front(), column);
        }
        return Field(tag.Expression);
    }

    int PositionOf(const db::Rows& table, const Tag& tag)
    {
        if (tag.LastTable != &table) {
            tag.LastTable = &table;
            tag.LastColumn = PositionOf(table, tag.Name);
        }
        return tag.LastColumn;
    }

    int PositionOf(const db::Rows& table, const QString& lowerName)
    {
        auto found = m_columns.find(&table);
        if (found == m_columns.end()) {
            QHash<QString, int> positions;
            for (int column = 0; column < table.Columns().size(); ++column)
                positions.insert(table.Columns()[column].toLower(), column);
            found = m_columns.emplace(&table, std::move(positions)).first;
        }
        return found->second.value(lowerName, -1);
    }

    QVariant Field(const QString& name) const
    {
        if (const Scope* scope = Innermost([&](auto& open) { return m_data.Sources[open.Source].HasColumn(name); }))
            return m_data.Sources[scope->Source][scope->Rows.front()].Value(name);
        if (const Scope* scope = SameName(name, "RowNumber") ? Innermost([](auto&) { return true; }) : nullptr)
            return scope->Ordinal;
        return Named(m_data.Values, name);
    }

    template <typename Value>
    static Value Named(const QHash<QString, Value>& values, const QString& name)
    {
        const auto found = values.constFind(name.toLower());
        if (found == values.constEnd())
            throw base::Error(QString("Nothing is named \"%1\".").arg(name));
        return *found;
    }

    const ReportData& m_data;
    std::vector<Tag> m_tags;
    std::deque<Tag> m_conditions;
    QHash<QString, SectionKind> m_sections;
    std::unordered_map<const db::Rows*, QHash<QString, int>> m_columns;
    std::vector<const Scope*> m_open; // null for a section that is only a condition

    QString m_text;
    qsizetype m_lineStart = 0;
    bool m_lineHasSection = false;
};

} // namespace

QString Merge(const QString& text, const ReportData& data)
{
    return Filler(data).Fill(text);
}

} // namespace printing
