#include "db/embedded/EmbeddedConnection.h"

#include "db/embedded/Engine.h"
#include "db/embedded/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace db {
namespace {

using namespace embedded;

constexpr int ApplicationId = 0x4B69646E; // "Kidn"

// Any change to the tables' scripts makes another version. Procedures are not in the file, and don't count. The text
// is read, not translated, since this runs at every start.
int VersionOf(const Catalog& catalog)
{
    const QByteArray hash = QCryptographicHash::hash(catalog.TableSources(), QCryptographicHash::Sha1);
    return qFromBigEndian<qint32>(hash.constData());
}

void Fill(Engine& engine, Catalog& catalog, int version)
{
    engine.Begin();
    for (const QString& statement : SchemaStatements(catalog))
        engine.File().Run(statement);
    for (const QString& script : catalog.SampleScripts()) {
        try {
            engine.RunScript(ReadScript(script));
        } catch (const Error& failure) {
            throw Error(script + ": " + failure.Message());
        }
    }
    engine.File().Run(QString("PRAGMA application_id = %1").arg(ApplicationId));
    engine.File().Run(QString("PRAGMA user_version = %1").arg(version));
    engine.Commit();
    engine.File().Run("PRAGMA journal_mode = WAL");
}

constexpr char WorkshopSuffix[] = ".new-";
constexpr char WorkshopLock[] = "making.lock"; // held by the start that makes the file there

// Built aside and renamed into place, so that a crash leaves no half-made database.
void Create(const QString& path, Catalog& catalog, int version, const Clock& clock)
{
    const Error refused(QString("The database file %1 can't be created.").arg(QDir::toNativeSeparators(path)));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QTemporaryDir workshop(path + WorkshopSuffix + "XXXXXX");
    QLockFile making(workshop.filePath(WorkshopLock));
    making.setStaleLockTime(0); // only the death of this start frees it
    QFile file(workshop.filePath("database"));
    if (!workshop.isValid() || !making.tryLock() ||
        !file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(refused);
    file.close();
    {
        Engine engine(file.fileName(), catalog, clock);
        Fill(engine, catalog, version);
    }
    // The rename never replaces a file. When another start was quicker, its file is as good as ours.
    if (!file.rename(path) && !QFile::exists(path))
        throw Error(refused);
}

// A start that was killed while it made the file leaves its folder behind, with half a database in it. One whose
// start is still at work is locked, and stays.
void RemoveDeadWorkshops(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfoList workshops = file.absoluteDir().entryInfoList({file.fileName() + WorkshopSuffix + '*'},
                                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& workshop : workshops) {
        QLockFile making(workshop.filePath() + '/' + WorkshopLock);
        making.setStaleLockTime(0);
        if (!making.tryLock())
            continue;
        making.unlock(); // where a lock keeps its file open, the folder could not be removed
        QDir(workshop.filePath()).removeRecursively();
    }
}

// After a crash the latest saves lie in a log beside the file. SQLite would play them into whichever file took its
// name.
void RefuseStrayLog(const QString& path)
{
    // In this order, because another start may be making both at this moment.
    if (const QString log = path + "-wal"; QFile::exists(log) && !QFile::exists(path)) {
        throw Error(QString("%1 belongs to a database file that is no longer there. Move it away too, to start afresh.")
                        .arg(QDir::toNativeSeparators(log)));
    }
}

void CheckVersion(Sqlite& file, const QString& path, int version)
{
    const auto pragma = [&](const char* name) { return file.Run(QString("PRAGMA ") + name).Cell(0, 0).toInt(); };
    const auto refuse = [&](const char* reason) {
        throw Error(QString("The database file %1 %2. It has not been changed; move it away to start afresh.")
                        .arg(QDir::toNativeSeparators(path), reason));
    };
    if (pragma("application_id") != ApplicationId)
        refuse("is damaged, or is not this program's");
    if (pragma("user_version") != version)
        refuse("was made by another version of this program");
}

ObjectName NameOf(const QString& procedure)
{
    const std::vector<Token> tokens = Tokenize(procedure);
    Cursor cursor(tokens);
    ObjectName name = ObjectName::Read(cursor);
    if (!cursor.AtEnd())
        throw Error(QString("'%1' is not the name of a procedure.").arg(procedure));
    return name;
}

} // namespace

EmbeddedConnection::EmbeddedConnection(const QString& path, const EmbeddedOptions& options)
    : m_catalog(std::make_unique<Catalog>(options.Scripts))
{
    const int version = VersionOf(*m_catalog);
    RefuseStrayLog(path);
    RemoveDeadWorkshops(path);
    if (!QFile::exists(path))
        Create(path, *m_catalog, version, options.Clock);
    m_engine = std::make_unique<Engine>(path, *m_catalog, options.Clock);
    CheckVersion(m_engine->File(), path, version);
    m_engine->File().Run("PRAGMA synchronous = FULL");
    m_engine->File().Run("PRAGMA cache_size = -65536"); // up to 64 MB, taken only as pages are read
}

EmbeddedConnection::~EmbeddedConnection() = default;

Reply EmbeddedConnection::Send(const Request& request)
{
    switch (request.What) {
    case Request::Kind::Statement:
        return m_engine->RunBatch(request.Text, request.Values);
    case Request::Kind::Procedure:
    case Request::Kind::ProcedureWithOutput:
        return m_engine->Call(NameOf(request.Text), request.Values, request.What == Request::Kind::ProcedureWithOutput);
    case Request::Kind::Begin:
        m_engine->Begin();
        break;
    case Request::Kind::Commit:
        m_engine->Commit();
        break;
    case Request::Kind::Rollback:
        m_engine->Rollback();
        break;
    }
    return {};
}

QStringList EmbeddedConnection::CheckRoutines()
{
    QStringList problems;
    for (const ObjectName& name : m_catalog->Routines()) {
        try {
            m_engine->Prepare(name);
        } catch (const Error& failure) {
            problems << failure.Message();
        }
    }
    return problems;
}

QStringList EmbeddedConnection::Tables()
{
    QStringList names;
    for (const Row& table : m_engine->File().Run("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")) {
        if (QString name = table.Text(0); name.contains('.'))
            names << name.replace(".", "..");
    }
    return names;
}

Sqlite& EmbeddedConnection::File()
{
    return m_engine->File();
}

} // namespace db
