/*
 * Turns T-SQL tokens into the text of a SQLite statement. Translate walks the tokens, treats the
 * clauses that differ between the two dialects, and leaves the rest to Piece, which calls
 * Translate again for whatever stands in parentheses. Table names go through Source, which puts a
 * view's translated body in place of its name. Placeholders are numbered by one running count
 * across all these nested calls, so the order of translation must stay that of the text.
 */
#include "db/embedded/Translator.h"

#include "db/Error.h"
#include "db/embedded/Functions.h"

#include <QSet>

namespace db::embedded {
namespace {

// Words that mean the same to both databases. Every other word is quoted, and so can only be a name.
bool IsKeyword(const Token& token)
{
    static const QSet<QString> keywords{"ALL",    "AND",  "AS",       "ASC",    "BETWEEN", "BY",     "CASE",  "CROSS",
                                        "DELETE", "DESC", "DISTINCT", "ELSE",   "END",     "EXISTS", "FROM",  "GROUP",
                                        "HAVING", "IN",   "INNER",    "INSERT", "INTO",    "IS",     "JOIN",  "LEFT",
                                        "LIKE",   "NOT",  "NULL",     "ON",     "OR",      "ORDER",  "OUTER", "SET",
                                        "SELECT", "THEN", "UNION",    "UPDATE", "VALUES",  "WHEN",   "WHERE"};
    return token.What == Token::Kind::Word && keywords.contains(token.Value.toUpper());
}

bool IsUnsupported(const Token& token)
{
    // Without this list such a word would be quoted like a name, and the error would not say what
    // is unsupported.
    static const QSet<QString> words{"APPLY", "BEGIN", "COLLATE", "ESCAPE", "EXCEPT", "FULL",  "IF",    "INTERSECT",
                                     "LIMIT", "MERGE", "OFFSET",  "OUTPUT", "OVER",   "PIVOT", "RIGHT", "WHILE"};
    return token.What == Token::Kind::Word && words.contains(token.Value.toUpper());
}

bool StartsSource(const Token& token)
{
    return token.Is("FROM") || token.Is("JOIN") || token.Is("INTO") || token.Is("UPDATE");
}

bool IsInOtherDatabase(const Cursor& cursor)
{
    // Matches "db..name" and "db.dbo.name", but not "table.column".
    return cursor.Peek().IsName() && cursor.Peek(1).Is(".") && (cursor.Peek(2).Is(".") || cursor.Peek(2).Is("dbo"));
}

} // namespace

QString QuotedName(QString name)
{
    // Backticks rather than double quotes, since SQLite may read an unknown name in double quotes
    // as a text instead of refusing it.
    return '`' + name.replace('`', "``") + '`';
}

QString QuotedText(QString text)
{
    return '\'' + text.replace('\'', "''") + '\'';
}

QString Translator::Translate(Tokens tokens)
{
    QStringList sql;
    QString limit;
    bool isUnion = false;
    for (Cursor cursor(tokens); !cursor.AtEnd();) {
        const Token& token = cursor.Peek();
        isUnion |= token.Is("UNION");
        // TOP stands at the front but LIMIT must come last, so the count is held back until the
        // loop ends. A subquery in parentheses has its own call and so its own limit. A
        // placeholder in the count is numbered here, where it stood, and keeps that number at the
        // end.
        if (cursor.Accept("TOP")) {
            limit = Piece(cursor);
        } else if (cursor.Accept("WITH")) {
            // A lock hint. A write transaction here holds the whole file.
            if (!cursor.Peek().Is("("))
                Refuse("WITH");
            cursor.TakeGroup();
        } else if (StartsSource(token) && cursor.Peek(1).IsName()) {
            sql << cursor.Take().Value;
            sql << Source(cursor);
        } else if (token.Is("AS") && cursor.Peek(1).What == Token::Kind::Text) {
            sql << cursor.Take().Value;
            sql << QuotedName(cursor.Take().Value);
        } else if ((token.What == Token::Kind::Text && cursor.Peek(1).Is("+")) ||
                   (token.Is("+") && cursor.Peek(1).What == Token::Kind::Text)) {
            // SQLite's + adds numbers and would not join the texts.
            Refuse("+ between texts; use CONCAT");
        } else if (const auto search = sql.endsWith(".") ? std::nullopt : PrefixSearch(cursor)) {
            // The search replaces the column, LIKE and pattern together. After a "." the name is
            // only the tail of a longer one, which must not be wrapped alone.
            sql << *search;
        } else {
            sql << Piece(cursor);
        }
    }
    // A LIMIT at the end would cut the whole union, not just the SELECT that had the TOP.
    if (!limit.isEmpty() && isUnion)
        Refuse("TOP inside a UNION");
    if (!limit.isEmpty())
        sql << "LIMIT" << limit;
    return sql.join(' ');
}

int Translator::VariableIndex(const QString& name) const
{
    for (size_t i = 0; i < m_variables.size(); ++i) {
        if (m_variables[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    Refuse(name);
}

// Values carry the collation so that they compare the server's way even where no column takes part.
QString Translator::Piece(Cursor& cursor)
{
    if (cursor.Peek().Is("("))
        return '(' + Translate(cursor.TakeGroup()) + ')';
    if (IsInOtherDatabase(cursor))
        return RoutineCallAt(cursor);

    const Token& token = cursor.Take();
    switch (token.What) {
    case Token::Kind::Text:
        return QuotedText(token.Value) + Collate;
    case Token::Kind::Placeholder:
        return '?' + QString::number(++m_placeholderCount) + Collate;
    case Token::Kind::Variable:
        // SQLite counts from 1 and VariableIndex from 0. A variable used twice gets the same
        // number twice, so its value is bound once.
        return '?' + QString::number(VariableIndex(token.Value) + 1) + Collate;
    case Token::Kind::QuotedName:
        return QuotedName(token.Value);
    case Token::Kind::Word:
        // Keywords such as IN and VALUES may stand before "(" without being functions. LEFT is
        // both a join word and a function, and the parenthesis tells them apart.
        if (cursor.Peek().Is("(") && (!IsKeyword(token) || token.Is("LEFT")))
            return FunctionCall(token, cursor.TakeGroup());
        if (IsUnsupported(token))
            Refuse(token.Value);
        return IsKeyword(token) ? token.Value : QuotedName(token.Value);
    default:
        return token.Value;
    }
}

QString Translator::Source(Cursor& cursor)
{
    const ObjectName name = ObjectName::Read(cursor);
    QString source = QuotedName(name.Key());
    if (name.Name.compare("information_schema.parameters", Qt::CaseInsensitive) == 0)
        source = ParameterList(name.Database);
    else if (const Routine* view = m_catalog.Find(name); view && view->What == Routine::Kind::View)
        source = '(' + Translate(view->Body) + ')';

    // Without an alias, columns may be qualified by the table's own short name.
    const Token& next = cursor.Peek();
    // WITH begins a lock hint, which Translate drops later. It is not among the keywords, so it
    // has to be ruled out as an alias here.
    const bool hasAlias = next.Is("AS") || (next.IsName() && !IsKeyword(next) && !next.Is("WITH"));
    return hasAlias ? source : source + " AS " + QuotedName(name.Name);
}

QString Translator::ParameterList(const QString& database)
{
    // VALUES needs at least one row even when no routine has a parameter; the WHERE below removes
    // this one.
    QStringList rows{"(NULL, NULL)"};
    for (const ObjectName& name : m_catalog.Routines()) {
        if (name.Database.compare(database, Qt::CaseInsensitive) != 0)
            continue;
        for (const Variable& parameter : m_catalog.Find(name)->Parameters)
            rows << QString("(%1, %2)").arg(QuotedText(name.Name), QuotedText(parameter.Name));
    }
    return "(SELECT column1 AS specific_name, column2 AS parameter_name FROM (VALUES " + rows.join(", ") +
           ") WHERE column1 IS NOT NULL)";
}

QString Translator::RoutineCallAt(Cursor& cursor)
{
    const ObjectName name = ObjectName::Read(cursor);
    const Routine* function = m_catalog.Find(name);
    if (!function || function->What != Routine::Kind::Function)
        Refuse(name.Key());
    QStringList arguments{QuotedText(name.Database), QuotedText(name.Name)};
    // An empty list adds nothing, or the call would end in a stray comma.
    if (const Tokens given = cursor.TakeGroup(); !given.empty())
        arguments << Translate(given);
    return QString("%1(%2)").arg(RoutineCall, arguments.join(", "));
}

QString Translator::FunctionCall(const Token& name, Tokens arguments)
{
    Cursor cursor(arguments);
    if (name.Is("CAST") || name.Is("TRY_CAST")) {
        const Tokens value = cursor.TakeUntil("AS");
        cursor.Expect("AS");
        return Cast(name.Value, value, cursor.TakeRest(), {});
    }
    if (name.Is("CONVERT") || name.Is("TRY_CONVERT")) {
        std::vector<Tokens> pieces = Split(arguments, ",");
        // CONVERT's order is type, value, style. A style that was not given becomes an empty span
        // here, for which Cast writes 0.
        pieces.resize(3);
        return Cast(name.Is("CONVERT") ? "CAST" : "TRY_CAST", pieces[1], pieces[0], pieces[2]);
    }
    // The date part is a bare word that would otherwise be quoted as a column. Only the word is
    // taken, so the comma after it stays in the rest: DATEADD(day, 1, x) passes 'day' and then ",
    // 1, x".
    const QString datePart = name.Is("DATEADD") || name.Is("DATEDIFF") ? QuotedText(cursor.Take().Value) : "";
    const QString function = BuiltInName(name.Value);
    return function + '(' + datePart + Translate(cursor.TakeRest()) + ')';
}

QString Translator::Cast(const QString& function, Tokens value, Tokens type, Tokens style)
{
    Cursor cursor(type);
    const DataType target = DataType::Read(cursor);
    const QStringList arguments{Translate(value), QString::number(static_cast<int>(target.What)),
                                QString::number(target.Size), style.empty() ? "0" : Translate(style)};
    return BuiltInName(function) + '(' + arguments.join(", ") + ')';
}

// The server reads an index for "column LIKE CONCAT(@text, '%')". SQLite must be told the range.
std::optional<QString> Translator::PrefixSearch(Cursor& cursor)
{
    const size_t like = cursor.Peek(1).Is(".") ? 3 : 1;
    // In "t.Name LIKE CONCAT(@x, '%')" LIKE is token 3, CONCAT 4 and @x 6, which is like + 3. A
    // text there, such as '%', may leave no fixed beginning to search by. Nothing is taken yet, so
    // without a match the caller goes on from the same token.
    const bool matches = cursor.Peek().IsName() && !IsKeyword(cursor.Peek()) && cursor.Peek(like).Is("LIKE") &&
                         cursor.Peek(like + 1).Is("CONCAT") && cursor.Peek(like + 3).What != Token::Kind::Text;
    if (!matches)
        return std::nullopt;
    const QString column = Translate(cursor.TakeUntil("LIKE"));
    cursor.Expect("LIKE");
    // The pattern is translated once and written three times, so a placeholder in it uses up one
    // number only. The range narrows the rows and LIKE still decides. All marks are filled in one
    // pass, so a "%" inside the pattern is left alone.
    return QString("(%1 >= %3(%2) AND %1 < %4(%2) AND %1 LIKE %2)")
        .arg(column, Piece(cursor), BuiltInName("LIKE_FROM"), BuiltInName("LIKE_TO"));
}

} // namespace db::embedded
