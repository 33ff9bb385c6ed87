/*
 * Collects the statements of an action and asks SQLite how it would run them. StatementsOf gathers
 * the texts through a trace, and ShowPlans explains each one twice: the query plan is printed for
 * the reader, while the program's opcodes decide the verdict. WatchedPages ties the two together,
 * since an opcode knows a table only by its root page.
 */
#include "Plans.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <set>

namespace bench {
namespace {

int AddStatement(unsigned, void* statements, void* statement, void*)
{
    static_cast<QStringList*>(statements)->append(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A text that SQLite refuses gives an empty pointer and no error, so a caller that passes on
// traced statements tests it before stepping.
Statement Prepare(db::embedded::Sqlite& file, const QString& sql)
{
    sqlite3_stmt* handle = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(file.Handle(), text.constData(), -1, &handle, nullptr) != SQLITE_OK)
        handle = nullptr;
    return {handle, sqlite3_finalize};
}

QString Text(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The large tables and their indexes, by the page on which each begins.
std::map<int, QString> WatchedPages(db::embedded::Sqlite& file)
{
    // Only the end of the name counts, after a dot and in any case. For an index, tbl_name is the
    // table it belongs to, so the pages of both lead to the table's name.
    static const QRegularExpression watched(R"(\.(tbKidneyCharges|tbInvStockCard|tbHemodialysisLogbook)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    std::map<int, QString> pages;
    const Statement schema =
        Prepare(file, "SELECT rootpage, tbl_name FROM sqlite_schema WHERE type IN ('table', 'index')");
    while (sqlite3_step(schema.get()) == SQLITE_ROW) {
        if (const QString table = Text(schema.get(), 1); watched.match(table).hasMatch())
            pages.emplace(sqlite3_column_int(schema.get(), 0), table);
    }
    return pages;
}

// The large tables through which the statement's program loops from one end: a cursor opened on one of them, or on
// one of their indexes, and rewound, or moved to its last row and back from there. A search seeks instead.
std::set<QString> TablesReadWhole(db::embedded::Sqlite& file, const QString& sql, const std::map<int, QString>& pages)
{
    // Each is keyed by the cursor's number, the first operand of its opcodes. The verdict waits
    // until the whole program is read, because the opening, the jump to an end and the move back
    // are separate opcodes.
    std::map<int, QString> cursors;
    std::set<int> rewound;
    std::set<int> fromTheLast;
    std::set<int> goingBack;
    const Statement program = Prepare(file, "EXPLAIN " + sql);
    while (program && sqlite3_step(program.get()) == SQLITE_ROW) {
        const QString opcode = Text(program.get(), 1);
        const int cursor = sqlite3_column_int(program.get(), 2);
        // The second operand is the root page and the third the database. Only 0, the main one, is
        // looked at, as the watched pages come from its schema and another database may use the
        // same numbers.
        if (opcode == "OpenRead" && sqlite3_column_int(program.get(), 4) == 0) {
            if (const auto page = pages.find(sqlite3_column_int(program.get(), 3)); page != pages.end())
                cursors[cursor] = page->second;
        } else if (opcode == "Rewind") {
            rewound.insert(cursor);
        } else if (opcode == "Last") {
            fromTheLast.insert(cursor);
        } else if (opcode == "Prev") {
            goingBack.insert(cursor);
        }
    }
    std::set<QString> tables;
    for (const auto& [cursor, table] : cursors) {
        // With a cursor opened on a watched page, "Rewind" alone is enough. "Last" alone may fetch
        // a single row, such as the highest number, and "Prev" alone may follow a search, so
        // backwards it takes both.
        if (rewound.contains(cursor) || (fromTheLast.contains(cursor) && goingBack.contains(cursor)))
            tables.insert(table);
    }
    return tables;
}

} // namespace

QStringList StatementsOf(db::embedded::Sqlite& file, const std::function<void()>& action)
{
    QStringList statements;
    sqlite3_trace_v2(file.Handle(), SQLITE_TRACE_STMT, AddStatement, &statements);
    action();
    // The hook writes into the local list, so it comes off before the list is returned.
    sqlite3_trace_v2(file.Handle(), 0, nullptr, nullptr);
    statements.removeDuplicates();
    return statements;
}

bool ShowPlans(db::embedded::Sqlite& file, const QString& title, const QStringList& statements)
{
    const std::map<int, QString> pages = WatchedPages(file);
    bool usesIndexes = true;
    std::printf("%s\n", qPrintable(title));
    QStringList shown;
    for (const QString& sql : statements) {
        const Statement plan = Prepare(file, "EXPLAIN QUERY PLAN " + sql);
        while (plan && sqlite3_step(plan.get()) == SQLITE_ROW) {
            const QString step = Text(plan.get(), 3);
            // The steps are remembered across all statements of the title, so a step that several
            // share is printed once. Sorting and other lines of the plan are left out.
            if ((step.startsWith("SCAN") || step.startsWith("SEARCH")) && !shown.contains(step)) {
                shown.append(step);
                std::printf("    %s\n", qPrintable(step));
            }
        }
        // Checked for every statement, even when its steps were printed before or an earlier one
        // has already failed, so that all whole reads are listed.
        for (const QString& table : TablesReadWhole(file, sql, pages)) {
            usesIndexes = false;
            std::printf("    <- reads %s whole: %s\n", qPrintable(table), qPrintable(sql.simplified().left(300)));
        }
    }
    std::fflush(stdout);
    return usesIndexes;
}

} // namespace bench
