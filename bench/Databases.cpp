/*
 * Builds the benchmark's databases and counts what is sent to them. CopyHospital keeps one
 * generated file, named after a hash of its scripts, and copies it wherever a run needs it.
 * Database passes each request on to the embedded connection and counts it on the way, and Measure
 * puts those counts beside the time.
 */
#include "Databases.h"

#include "db/Transaction.h"
#include "db/embedded/Catalog.h"
#include "db/embedded/Sqlite.h"

#include <QCryptographicHash>

#include <cstdio>

namespace bench {
namespace {

constexpr char HospitalScript[] = ":/bench/hospital.sql";

QByteArray Contents(const QString& path)
{
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "its scripts can be read");
    return file.readAll();
}

QString VersionOfScripts()
{
    const db::embedded::Catalog catalog(db::EmbeddedOptions().Scripts);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(catalog.TableSources());
    for (const QString& script : catalog.SampleScripts() + QStringList(HospitalScript))
        hash.addData(Contents(script));
    // An edit to a table source, a sample script or the hospital script changes this part of the
    // file's name, so CopyHospital no longer finds the kept file and generates another.
    return hash.result().toHex().left(12);
}

void Generate(const QString& path)
{
    std::puts("Generating the hospital-sized database, once");
    std::fflush(stdout);
    Database db(path);
    db.File().Run("PRAGMA journal_mode = OFF");
    db.File().Run("PRAGMA cache_size = -500000");
    db::Transaction transaction(db);
    // A statement ends only where a semicolon is followed directly by a line break.
    for (const QString& statement : QString(Contents(HospitalScript)).split(";\n", Qt::SkipEmptyParts))
        db.Execute(statement);
    transaction.Commit();
    // Only after the commit, since SQLite does not change to WAL inside a transaction. The mode is
    // stored in the file, so the copies have it too.
    db.File().Run("PRAGMA journal_mode = WAL");
}

} // namespace

Database::Database(const QString& path)
    : m_real(path, {.Clock = [] { return QDateTime(QDate(2025, 3, 12), QTime(10, 30)); }})
{}

Cost Database::Measure(const std::function<void()>& work)
{
    // Each measurement counts from zero, so one must not be nested in another.
    m_statements = m_commits = 0;
    Cost cost = Time(work);
    cost.Statements = m_statements;
    cost.Commits = m_commits;
    return cost;
}

db::Reply Database::Send(const db::Request& request)
{
    // What runs straight through File() passes this by and is not counted.
    ++m_statements;
    m_commits += request.What == db::Request::Kind::Commit ? 1 : 0;
    return m_real.Send(request);
}

void CopyHospital(const QDir& cache, const QString& path)
{
    const QString kept = cache.filePath("hospital-" + VersionOfScripts() + ".db");
    if (!QFile::exists(kept)) {
        for (const QFileInfo& outdated : cache.entryInfoList({"hospital-*.db"}))
            QFile::remove(outdated.filePath());
        Generate(path);
        QFile::rename(path, kept);
    }
    // QFile::copy does not overwrite, so the path must be free. After a generation the rename has
    // just freed it.
    Require(QFile::copy(kept, path), "the hospital-sized database can be copied");
}

void StockUp(db::Connection& db, int items)
{
    db::Transaction transaction(db);
    // Starts at the rows already there: with 40 on hand and 100 wanted, it adds S40 to S99, and
    // with 100 or more it adds none.
    for (int item = db.Call("INVENTORY..Report_StocksOnHand").Count(); item < items; ++item) {
        const QString code = QString("S%1").arg(item);
        db.Execute("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, GenericName, Unit) VALUES (?, ?, ?, 'VIAL')",
                   {code, QString("MEDICINE %1 MG").arg(item), QString("COMPOUND %1").arg(item % 97)});
        // Item 941 goes to location 200 with 41 on hand, at 5 + 41 * 1.25 = 56.25.
        db.Execute("INSERT INTO INVENTORY..tbInvent (LocationID, ItemID, OnHand, SellingPriceOut) VALUES (?, ?, ?, ?)",
                   {item % 2 == 0 ? "199" : "200", code, item % 300, 5 + item % 900 * 1.25});
    }
    transaction.Commit();
}

} // namespace bench
