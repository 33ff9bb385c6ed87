#include "printing/Merge.h"

#include "base/Error.h"
#include "base/Text.h"
#include "printing/Formats.h"

#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <deque>
#include <numeric>
#include <unordered_map>

namespace printing {
namespace {

namespace mustache = kainjow::mustache;

// Mustache does not tell a context whether a name opens a section or prints a value, so sections get this prefix.
constexpr char SectionPrefix = '?';

// Some rows of one source: a group, or a single row.
struct Scope
{
    QString Source;
    std::vector<int> Rows;
    bool IsGroup = false;
    int Ordinal = 0;
    const db::Rows* Table = nullptr; // the source's rows
};

// A tag to print, read once however many rows print it.
struct Tag
{
    QString Expression;
    QString Format;
    QString Name; // in lower case, when the expression is a plain name
    bool IsSubreport = false;
    mutable const db::Rows* LastTable = nullptr;
    mutable int LastColumn = -1;
};

class Context final : public mustache::basic_context<std::string>
{
public:
    explicit Context(const ReportData& data) : m_data(data) {}

    void push(const mustache::data* item) override
    {
        m_open.push_back(item->is_string() ? &m_scopes[std::stoul(item->string_value())] : nullptr);
    }

    void pop() override { m_open.pop_back(); }

    const mustache::data* get_partial(const std::string& name) const override
    {
        throw base::Error(QString("\"%1\" is no name for a partial.").arg(name.c_str()));
    }

private:
    const mustache::data* get(const std::string& tag) const override
    {
        if (!tag.empty() && tag.front() == SectionPrefix)
            return Section(tag.substr(1));
        m_printed = mustache::data(Utf8(Print(Parsed(tag))));
        return &m_printed;
    }

    // Nearly every printed value is ASCII, which needs no encoding.
    static std::string Utf8(const QString& text)
    {
        std::string bytes(size_t(text.size()), '\0');
        auto into = bytes.begin();
        for (const QChar character : text) {
            if (character.unicode() >= 0x80)
                return text.toStdString();
            *into++ = char(character.unicode());
        }
        return bytes;
    }

    const Tag& Parsed(const std::string& text) const
    {
        if (const auto found = m_tags.find(text); found != m_tags.end())
            return found->second;
        const QString tag = QString::fromStdString(text);
        Tag parsed{.Expression = tag.section(':', 0, 0).trimmed(),
                   .Format = tag.section(':', 1).trimmed(),
                   .IsSubreport = tag.startsWith("subreport ")};
        static const QRegularExpression plainName(R"(^\w+$)");
        if (plainName.match(parsed.Expression).hasMatch())
            parsed.Name = parsed.Expression.toLower();
        if (parsed.IsSubreport)
            parsed.Expression = tag.section(' ', 1);
        return m_tags.emplace(text, std::move(parsed)).first->second;
    }

    QString Print(const Tag& tag) const
    {
        if (tag.IsSubreport)
            return Named(m_data.Subreports, tag.Expression);
        const auto depth = std::ranges::count_if(m_open, [](const Scope* scope) { return scope && scope->IsGroup; });
        const QVariant value = tag.Name.isEmpty() ? Evaluate(tag.Expression) : FieldOf(tag);
        return ValueHtml(value, tag.Format, int(depth));
    }

    const mustache::data* Section(const std::string& text) const
    {
        auto found = m_sections.find(text);
        if (found == m_sections.end()) {
            const QString name = QString::fromStdString(text);
            const Template::Group* group = FindNamed(m_data.Groups, name);
            const bool isCondition = !group && !m_data.Sources.contains(name.toLower());
            found = m_sections.emplace(text, SectionKind{name, group, isCondition ? &Parsed(text) : nullptr}).first;
        }
        const auto& [name, group, condition] = found->second;
        if (condition)
            return IsSet(condition->Name.isEmpty() ? Evaluate(condition->Expression) : FieldOf(*condition)) ? &m_true
                                                                                                            : &m_false;

        // Each item of the list is the number of its scope.
        mustache::data& list = m_lists.emplace_back(mustache::data::type::list);
        int ordinal = 0;
        for (Scope& scope : group ? GroupsOf(*group) : EachRowOf(name.toLower())) {
            scope.Ordinal = ++ordinal;
            list.push_back(std::to_string(m_scopes.size()));
            m_scopes.push_back(std::move(scope));
        }
        return &list;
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
        if (expression.startsWith("count "))
            return int(RowsInScope(expression.section(' ', 1)).size());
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
    QVariant FieldOf(const Tag& tag) const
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

    // A tag prints from the same table row after row, so it keeps the last column that it found.
    int PositionOf(const db::Rows& table, const Tag& tag) const
    {
        if (tag.LastTable != &table) {
            tag.LastTable = &table;
            tag.LastColumn = PositionOf(table, tag.Name);
        }
        return tag.LastColumn;
    }

    int PositionOf(const db::Rows& table, const QString& lowerName) const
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
    const mustache::data m_true{true};
    const mustache::data m_false{false};
    std::vector<const Scope*> m_open; // null for a section that is only a condition

    // Mustache asks through const methods, and keeps pointers to the answers.
    mutable mustache::data m_printed;
    mutable std::deque<mustache::data> m_lists;
    mutable std::deque<Scope> m_scopes;
    mutable std::unordered_map<std::string, Tag> m_tags;
    // What a section's name stands for: a group, a source's rows, or else a condition.
    struct SectionKind
    {
        QString Name;
        const Template::Group* Group;
        const Tag* Condition;
    };
    mutable std::unordered_map<std::string, SectionKind> m_sections;
    mutable std::unordered_map<const db::Rows*, QHash<QString, int>> m_columns;
};

} // namespace

QString Merge(const QString& text, const ReportData& data)
{
    static const QRegularExpression sectionTag(R"((\{\{[#^/])\s*)");
    mustache::mustache merger(QString(text).replace(sectionTag, QString("\\1") + SectionPrefix).toStdString());
    if (!merger.is_valid())
        throw base::Error(QString::fromStdString(merger.error_message()).remove(SectionPrefix) + '.');

    // The context escapes every value itself, so that not even triple braces let one through.
    merger.set_custom_escape([](const std::string& html) { return html; });
    Context context(data);
    // Gathered into one string rather than through a stream, which the pieces of a long report would slow.
    struct Collected
    {
        std::string Text;
        Collected& operator<<(const std::string& piece)
        {
            Text += piece;
            return *this;
        }
    } collected;
    merger.render(context, collected);
    return QString::fromStdString(collected.Text);
}

} // namespace printing
