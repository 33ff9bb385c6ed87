// The database that the program runs on when no server is configured: one SQLite file made from database/.
#pragma once

#include "db/Connection.h"

#include <functional>

namespace db {

namespace embedded {
class Catalog;
class Engine;
class Sqlite;
} // namespace embedded

struct EmbeddedOptions
{
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); }; // what GETDATE() answers
    QString Scripts = ":/database";
};

class EmbeddedConnection final : public Connection
{
public:
    // A file that is missing is created, with the sample data, whole or not at all.
    // One that is damaged or of another schema version is refused and left as it is.
    explicit EmbeddedConnection(const QString& path, const EmbeddedOptions& options = {});
    ~EmbeddedConnection() override;

    Reply Send(const Request& request) override;

    // One message for each procedure, function or view that could not run.
    QStringList CheckRoutines();
    // The name of every table, as "DB..name".
    QStringList Tables();
    // SQLite itself, for the benchmark to measure the adapter against.
    embedded::Sqlite& File();

private:
    std::unique_ptr<embedded::Catalog> m_catalog;
    std::unique_ptr<embedded::Engine> m_engine;
};

} // namespace db
