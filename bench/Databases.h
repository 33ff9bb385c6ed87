// The benchmark's databases: the sample, and the sample with a whole hospital's rows added to it.
#pragma once

#include "Comparison.h"
#include "db/embedded/EmbeddedConnection.h"

#include <QDir>

namespace bench {

// An embedded database that counts what is sent to it. Its clock stands still, on a morning without surcharges.
class Database final : public db::Connection
{
public:
    explicit Database(const QString& path);

    Cost Measure(const std::function<void()>& work);
    db::embedded::Sqlite& File() { return m_real.File(); }

    db::Reply Send(const db::Request& request) override;

private:
    db::EmbeddedConnection m_real;
    int m_statements = 0;
    int m_commits = 0;
};

// Copies the hospital-sized database to the path. It is generated once, and kept until its scripts change.
void CopyHospital(const QDir& cache, const QString& path);

// Adds items to the sample until the report of the stock on hand has this many rows.
void StockUp(db::Connection& db, int items);

} // namespace bench
