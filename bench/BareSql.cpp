/*
 * Replays on bare SQLite the statements that an action ran through the adapter. Record traces the
 * action, StepOf turns each traced text into a prepared handle with its values, and Run steps
 * through them in the order recorded. The steps only borrow their handles from m_prepared, which
 * keeps them as long as the object lives.
 */
#include "BareSql.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace bench {
namespace {

// Each statement as it was prepared, and with its values written in.
using Trace = std::vector<std::pair<QString, QString>>;

int AddToTrace(unsigned, void* trace, void* statement, void*)
{
    auto* handle = static_cast<sqlite3_stmt*>(statement);
    char* withValues = sqlite3_expanded_sql(handle);
    // The plain text belongs to the statement, while the expanded one is allocated for the caller
    // and must go back through sqlite3_free. Both are copied into the trace first.
    static_cast<Trace*>(trace)->emplace_back(sqlite3_sql(handle), withValues);
    sqlite3_free(withValues);
    return 0;
}

void Fetch(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
        sqlite3_column_text(statement, column);
    else
        sqlite3_column_double(statement, column);
}

} // namespace

void BareSql::Record(const std::function<void()>& action)
{
    Trace trace;
    sqlite3_trace_v2(m_file.Handle(), SQLITE_TRACE_STMT, AddToTrace, &trace);
    action();
    // Off before the steps are built, because StepOf runs queries of its own on this same handle.
    sqlite3_trace_v2(m_file.Handle(), 0, nullptr, nullptr);

    m_steps.clear();
    for (const auto& [sql, withValues] : trace)
        m_steps.push_back(StepOf(sql, withValues));
}

int BareSql::Run()
{
    int rows = 0;
    for (const auto& [statement, values] : m_steps) {
        // One handle can serve several steps, so each step binds its own values again.
        for (const auto& [position, value] : values)
            sqlite3_bind_value(statement, position, value.get());
        const int columns = sqlite3_column_count(statement);
        for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
            for (int column = 0; column < columns; ++column)
                Fetch(statement, column);
        }
        // A failed step ends the row loop just as the last row does. The reset returns that step's
        // error, so the failure is noticed here.
        if (sqlite3_reset(statement) != SQLITE_OK)
            m_file.Fail();
    }
    return rows;
}

BareSql::Statement BareSql::Prepare(const QString& sql)
{
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(m_file.Handle(), sql.toUtf8().constData(), -1, &handle, nullptr) != SQLITE_OK)
        m_file.Fail();
    return {handle, sqlite3_finalize};
}

// SQLite tells the bound values only as literals, each in the place of its "?N".
BareSql::Step BareSql::StepOf(const QString& sql, const QString& withValues)
{
    static const QRegularExpression placeholders(R"(\?(\d+))");
    static const QRegularExpression literals(R"('(?:[^']|'')*'|[-+.\w]+)");

    if (!m_prepared.contains(sql))
        m_prepared.emplace(sql, Prepare(sql));
    Step step{m_prepared.at(sql).get()};
    // How much further right the literals stand than their placeholders. In "SELECT ?1, ?2" with
    // 'ABC' and 5, the first literal is three characters longer than "?1", so "?2" at 11 is looked
    // up at 14.
    qsizetype shift = 0;
    for (const QRegularExpressionMatch& placeholder : placeholders.globalMatch(sql)) {
        const QString literal = literals.match(withValues, placeholder.capturedStart() + shift).captured();
        shift += literal.size() - placeholder.capturedLength();
        const Statement query = Prepare("SELECT " + literal);
        sqlite3_step(query.get());
        // SQLite reads the literal itself, which gives the value its type. The copy is needed
        // because a column's value ends with its query.
        step.Values[placeholder.captured(1).toInt()] =
            Value(sqlite3_value_dup(sqlite3_column_value(query.get(), 0)), sqlite3_value_free);
    }
    return step;
}

} // namespace bench
