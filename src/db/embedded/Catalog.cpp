/*
 * Finds the scripts under one folder, with a subfolder per database, and parses routines from them
 * on demand. Find turns a name into a lower-case key, looks for it among the routines already
 * read, then in the database's listing, and only then has ReadRoutine parse the file. Listings and
 * parsed routines are kept for the catalog's life, so a script changed later is not noticed. The
 * table and sample scripts are read afresh at each call.
 */
#include "db/embedded/Catalog.h"

#include "db/Error.h"

#include <QDir>
#include <QResource>

namespace db::embedded {
namespace {

constexpr char TableScript[] = "tables.sql";
constexpr char SampleFolder[] = "sample";
constexpr char ScriptSuffix[] = ".sql";

// The folder names the database and the file the routine. Only the last suffix is dropped, so
// "billing.GetRate.sql" gives "billing.GetRate", the form that ObjectName::Read makes for a schema
// other than dbo.
ObjectName NameOfScript(const QFileInfo& script)
{
    return {script.dir().dirName(), script.completeBaseName()};
}

enum class Entry { Folder, Script };

// Qt tells what a folder of its resources holds to a resource of its own kind only.
class Resource : public QResource
{
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The names of a folder's subfolders or scripts. The program's own scripts are listed from the index of its resources,
// which is far quicker than asking after each file in turn; there a script is told by its name, since asking a
// resource whether it is a folder takes longer than the whole listing.
QStringList NamesIn(const QString& folder, Entry kind)
{
    // A folder within the program's resources takes this path; one on disk falls through to QDir.
    // Neither listing is sorted.
    if (const Resource resource(folder); resource.isValid() && resource.isDir()) {
        QStringList names = resource.children();
        names.removeIf([&](const QString& name) {
            return kind == Entry::Script ? !name.endsWith(ScriptSuffix, Qt::CaseInsensitive)
                                         : !Resource(folder + '/' + name).isDir();
        });
        return names;
    }
    if (kind == Entry::Folder)
        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    return QDir(folder).entryList({QString('*') + ScriptSuffix}, QDir::Files, QDir::Unsorted);
}

// The sign is joined to the number's text, so "-" and "5" become "-5"; the caller converts it to
// the parameter's type.
QVariant ReadLiteral(Cursor& cursor)
{
    const QString sign = cursor.Accept("-") ? "-" : "";
    const Token& token = cursor.Take();
    return token.Is("NULL") ? QVariant() : QVariant(sign + token.Value);
}

// Reads each declaration in a fixed order: name, type, default, OUTPUT. Whatever is left over goes
// to Refuse. A default of NULL is stored as a null value, which differs from having no default at
// all.
std::vector<Variable> ReadParameters(Tokens list)
{
    std::vector<Variable> parameters;
    for (const Tokens declaration : Split(list, ",")) {
        Cursor cursor(declaration);
        Variable parameter{cursor.Take().Value, DataType::Read(cursor)};
        if (cursor.Accept("="))
            parameter.Default = Convert(ReadLiteral(cursor), parameter.Type);
        parameter.IsOutput = cursor.Accept("OUTPUT");
        if (!cursor.AtEnd())
            Refuse(cursor.Peek().Value);
        parameters.push_back(parameter);
    }
    return parameters;
}

Tokens WithoutTrailing(Tokens tokens, const char* wordOrSymbol)
{
    while (!tokens.empty() && tokens.back().Is(wordOrSymbol))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

// Takes what lies between the first BEGIN and the script's last END. Only the final token is
// tested, so inner BEGIN and END pairs stay in the body.
Tokens TakeBlock(Cursor& cursor)
{
    cursor.Expect("BEGIN");
    const Tokens rest = WithoutTrailing(cursor.TakeRest(), ";");
    if (rest.empty() || !rest.back().Is("END"))
        throw Error("The body has no END.");
    return WithoutTrailing(rest.first(rest.size() - 1), ";");
}

Routine ReadRoutine(const QString& path)
{
    const std::vector<Token> script = ReadScript(path);
    Cursor cursor(script);
    cursor.TakeUntil("CREATE");
    cursor.Expect("CREATE");
    const Token& kind = cursor.Take();

    Routine routine{Routine::Kind::Procedure, ObjectName::Read(cursor).Name};
    // Find knows a routine by its file's name, so a script that creates another name would be
    // found under the wrong one.
    if (routine.Name.compare(NameOfScript(QFileInfo(path)).Name, Qt::CaseInsensitive) != 0)
        throw Error(QString("The script creates '%1' instead.").arg(routine.Name));
    // Parameters stand in brackets or run bare up to AS. For a view without brackets the list is
    // simply empty.
    routine.Parameters = ReadParameters(cursor.Peek().Is("(") ? cursor.TakeGroup() : cursor.TakeUntil("AS"));
    if (cursor.Accept("RETURNS"))
        routine.Returns = DataType::Read(cursor);
    cursor.Expect("AS");

    Tokens body;
    if (kind.Is("PROCEDURE")) {
        body = TakeBlock(cursor);
    } else if (kind.Is("FUNCTION")) {
        routine.What = Routine::Kind::Function;
        // A function must be a single RETURN; what follows it is kept as the expression.
        Cursor block(TakeBlock(cursor));
        block.Expect("RETURN");
        body = block.TakeRest();
    } else if (kind.Is("VIEW")) {
        routine.What = Routine::Kind::View;
        body = WithoutTrailing(cursor.TakeRest(), ";");
    } else {
        Refuse("CREATE " + kind.Value);
    }
    // The tokens are copied because the routine outlives the local script.
    routine.Body.assign(body.begin(), body.end());
    return routine;
}

} // namespace

// Splits at the points, then takes name, schema and database from the back. In "DB..name" the
// second point is only peeked at, so the pieces become DB, dbo, name. The schema dbo is dropped,
// while "DB.Billing.Rate" gives the name "billing.Rate".
ObjectName ObjectName::Read(Cursor& cursor, const QString& database)
{
    QStringList pieces{cursor.Take().Value};
    while (cursor.Accept("."))
        pieces << (cursor.Peek().Is(".") ? "dbo" : cursor.Take().Value);

    const QString name = pieces.takeLast();
    const QString schema = pieces.isEmpty() ? "dbo" : pieces.takeLast().toLower();
    return {pieces.value(0, database), schema == "dbo" ? name : schema + '.' + name};
}

Catalog::Catalog(QString folder) : m_folder(std::move(folder)) {}

const Routine* Catalog::Find(const ObjectName& name)
{
    const QString key = name.Key().toLower();
    if (const auto read = m_read.find(key); read != m_read.end())
        return &read->second;
    const std::map<QString, QString>& scripts = ScriptsOf(name.Database);
    const auto path = scripts.find(key);
    if (path == scripts.end())
        return nullptr;
    try {
        // A map's entries don't move when others are added, so the returned pointer lasts as long
        // as the catalog. A script that fails to parse is not kept, and the next Find tries it
        // again.
        return &m_read.emplace(key, ReadRoutine(path->second)).first->second;
    } catch (const Error& failure) {
        throw Error(name.Key() + ": " + failure.Message());
    }
}

std::vector<ObjectName> Catalog::Routines()
{
    std::vector<ObjectName> names;
    for (const QString& database : Databases()) {
        for (const auto& [key, path] : ScriptsOf(database))
            names.push_back(NameOfScript(QFileInfo(path)));
    }
    return names;
}

const QStringList& Catalog::Databases()
{
    if (!m_databases) {
        m_databases = NamesIn(m_folder, Entry::Folder);
        // The sample folder lies beside the databases but is not one.
        m_databases->removeAll(SampleFolder);
        m_databases->sort();
    }
    return *m_databases;
}

const std::map<QString, QString>& Catalog::ScriptsOf(const QString& database)
{
    const QString known = database.toLower();
    if (const auto listed = m_scripts.find(known); listed != m_scripts.end())
        return listed->second;
    // The entry is made before the search, so an unknown database is remembered as having no
    // scripts.
    std::map<QString, QString>& scripts = m_scripts[known];
    for (const QString& folder : Databases()) {
        if (folder.compare(database, Qt::CaseInsensitive) != 0)
            continue;
        const QString path = m_folder + '/' + folder + '/';
        for (const QString& file : NamesIn(path, Entry::Script)) {
            // The table script creates no routine. For the others the four characters of ".sql"
            // are cut, so GetRate.sql in folder HEMODIALYSIS gets the key "hemodialysis.getrate".
            if (file != TableScript)
                scripts[ObjectName{folder, file.chopped(4)}.Key().toLower()] = path + file;
        }
    }
    return scripts;
}

QMap<QString, std::vector<Token>> Catalog::TableScripts() const
{
    QMap<QString, std::vector<Token>> scripts;
    for (const QFileInfo& database : QDir(m_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (const QString path = database.filePath() + '/' + TableScript; QFile::exists(path))
            scripts[database.fileName()] = ReadScript(path);
    }
    return scripts;
}

// EmbeddedConnection hashes these bytes into the version of a database file. Sorting by name keeps
// them the same at each start; a change to the order or layout here would make existing files
// count as another version, and be refused.
QByteArray Catalog::TableSources() const
{
    QByteArray sources;
    for (const QFileInfo& database : QDir(m_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(database.filePath() + '/' + TableScript);
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QString("Can't read %1: %2").arg(file.fileName(), file.errorString()));
        sources += database.fileName().toUtf8() + '\n' + file.readAll() + '\n';
    }
    return sources;
}

// Sorted by name, which is the order they are run in: a script that builds on another's rows must
// sort after it.
QStringList Catalog::SampleScripts() const
{
    QStringList paths;
    for (const QFileInfo& script :
         QDir(m_folder + '/' + SampleFolder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name))
        paths << script.filePath();
    return paths;
}

std::vector<Token> ReadScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Can't read %1: %2").arg(path, file.errorString()));
    return Tokenize(QString::fromUtf8(file.readAll()));
}

} // namespace db::embedded
