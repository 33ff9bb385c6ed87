// Rewrites CREATE TABLE and CREATE INDEX for SQLite, with checks that refuse what the server's columns would.
#pragma once

#include "db/embedded/Catalog.h"

namespace db::embedded {

// A name without a database lies in the given one.
QString TranslateCreate(Catalog& catalog, Tokens statement, const QString& database);

// The statements that create every table and index of the catalog.
QStringList SchemaStatements(Catalog& catalog);

} // namespace db::embedded
