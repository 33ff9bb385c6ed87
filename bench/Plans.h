// Whether the statements of a report or a list find their rows in the large tables by an index.
#pragma once

#include "db/embedded/Sqlite.h"

#include <QStringList>

#include <functional>

namespace bench {

// The statements that the action has SQLite run, each once, with "?N" where their values go.
QStringList StatementsOf(db::embedded::Sqlite& file, const std::function<void()>& action);

// Prints how SQLite reads each statement, and returns false when one of them reads a charge, logbook or stock-card
// table, or an index of one, from end to end. The plan names a table only by its alias, so the statement's own
// program tells which table each loop goes through.
bool ShowPlans(db::embedded::Sqlite& file, const QString& title, const QStringList& statements);

} // namespace bench
