// T-SQL's built-in functions and its way of comparing texts, taught to SQLite.
#pragma once

#include "db/embedded/Sqlite.h"

namespace db::embedded {

// Compares without regard to letter case or trailing blanks.
inline constexpr char Collate[] = " COLLATE TSQL";

using Clock = std::function<QDateTime()>;

void AddBuiltIns(Sqlite& sqlite, Clock clock);

// SQLite's name for a T-SQL function that takes plain arguments. Refuses one that it does not know.
QString BuiltInName(const QString& function);

} // namespace db::embedded
