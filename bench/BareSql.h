// The very statements that an action has SQLite run, with their values, to be run again without the program.
#pragma once

#include "db/embedded/Sqlite.h"

#include <map>

struct sqlite3_value;

namespace bench {

// They run on the adapter's own handle: the same settings, page cache, collation and T-SQL functions.
class BareSql
{
public:
    explicit BareSql(db::embedded::Sqlite& file) : m_file(file) {}

    // Takes the place of what was recorded before. Each text is prepared once, as the adapter does.
    void Record(const std::function<void()>& action);

    // Binds, steps and fetches every cell, keeping none. Returns the number of rows.
    int Run();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    using Value = std::shared_ptr<sqlite3_value>;

    struct Step
    {
        sqlite3_stmt* Sql;
        std::map<int, Value> Values;
    };

    Statement Prepare(const QString& sql);
    Step StepOf(const QString& sql, const QString& withValues);

    db::embedded::Sqlite& m_file;
    std::map<QString, Statement> m_prepared;
    std::vector<Step> m_steps;
};

} // namespace bench
