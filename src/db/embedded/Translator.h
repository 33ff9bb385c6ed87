// Rewrites a T-SQL statement or expression for SQLite, token by token. What it does not know, it refuses by name.
#pragma once

#include "db/embedded/Catalog.h"

namespace db::embedded {

// The function through which SQL calls a function of database/: its database, its name, then its arguments.
inline constexpr char RoutineCall[] = "tsql_routine";

QString QuotedName(QString name);
QString QuotedText(QString text);

// The Nth variable becomes "?N", and so does the Nth "?" of a statement that has no variables.
class Translator
{
public:
    Translator(Catalog& catalog, const std::vector<Variable>& variables) : m_catalog(catalog), m_variables(variables) {}

    QString Translate(Tokens tokens);

    int PlaceholderCount() const { return m_placeholderCount; }
    int VariableIndex(const QString& name) const;

private:
    QString Piece(Cursor& cursor);
    QString Source(Cursor& cursor);
    QString ParameterList(const QString& database);
    QString RoutineCallAt(Cursor& cursor);
    QString FunctionCall(const Token& name, Tokens arguments);
    QString Cast(const QString& function, Tokens value, Tokens type, Tokens style);
    std::optional<QString> PrefixSearch(Cursor& cursor);

    Catalog& m_catalog;
    const std::vector<Variable>& m_variables;
    int m_placeholderCount = 0;
};

} // namespace db::embedded
