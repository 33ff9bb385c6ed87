// database/ set up on an empty server in the order that its README gives, into a catalogue that resolves names as
// SQL Server does.
#include "db/embedded/Catalog.h"
#include "db/embedded/Tokens.h"
#include "support/Printers.h"

#include <QDir>
#include <QSet>

namespace db {
namespace {

using embedded::Cursor;
using embedded::ObjectName;
using embedded::Token;
using embedded::Tokens;

const QString Scripts = DATABASE_SCRIPTS;

// The objects of the databases as the scripts create them. A view or a function is refused, as the server refuses it,
// when it reads an object that does not exist yet; a procedure's names are looked up only when it runs.
class ServerCatalogue
{
public:
    // Runs the script at that path below database/; says why the server would refuse it.
    QStringList Run(const QString& script)
    {
        QFile file(Scripts + '/' + script);
        if (!file.open(QIODevice::ReadOnly))
            return {script + ": cannot be read"};
        const std::vector<Token> tokens = embedded::Tokenize(QString::fromUtf8(file.readAll()));
        QStringList refusals;
        for (size_t at = 0; at + 1 < tokens.size(); ++at) {
            if (tokens[at].Is("USE"))
                m_database = tokens[at + 1].Value;
            if (tokens[at].Is("CREATE"))
                refusals << Create(script, Tokens(tokens).subspan(at + 1));
        }
        return refusals;
    }

private:
    QStringList Create(const QString& script, Tokens statement)
    {
        Cursor cursor(statement);
        const Token& kind = cursor.Take();
        if (!kind.Is("TABLE") && !kind.Is("VIEW") && !kind.Is("FUNCTION") && !kind.Is("PROCEDURE"))
            return {}; // a database, or an index of a table that exists
        const QString name = ObjectName::Read(cursor, m_database).Key().toLower();
        QStringList refusals;
        if (m_objects.contains(name))
            refusals << QString("%1: there is already an object named %2").arg(script, name);
        if (kind.Is("VIEW") || kind.Is("FUNCTION")) {
            for (const QString& read : NamesRead(cursor.TakeRest())) {
                if (!m_objects.contains(read))
                    refusals << QString("%1: invalid object name %2").arg(script, read);
            }
        }
        m_objects << name;
        return refusals;
    }

    // Every object that the body names with its database, as DB..name or DB.schema.name.
    static QSet<QString> NamesRead(Tokens body)
    {
        QSet<QString> names;
        const auto is = [&](size_t at, const char* symbol) { return at < body.size() && body[at].Is(symbol); };
        const auto isName = [&](size_t at) { return at < body.size() && body[at].IsName(); };
        for (size_t at = 0; at < body.size(); ++at) {
            if (!isName(at) || !is(at + 1, "."))
                continue;
            const size_t last = is(at + 2, ".") ? at + 3 : (isName(at + 2) && is(at + 3, ".") ? at + 4 : 0);
            if (last == 0 || !isName(last))
                continue;
            names << ObjectName{body[at].Value, body[last].Value}.Key().toLower();
            at = last;
        }
        return names;
    }

    QString m_database = embedded::DefaultDatabase;
    QSet<QString> m_objects;
};

QStringList Lines(const QString& script)
{
    QFile file(Scripts + '/' + script);
    return file.open(QIODevice::ReadOnly | QIODevice::Text)
               ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
               : QStringList();
}

// The scripts of each database's folder but its tables, folder by folder in name order.
QStringList OtherScripts()
{
    QStringList scripts;
    for (const QString& folder : QDir(Scripts).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder == "sample")
            continue;
        for (const QString& script : QDir(Scripts + '/' + folder).entryList({"*.sql"}, QDir::Files, QDir::Name)) {
            if (script != "tables.sql")
                scripts << folder + '/' + script;
        }
    }
    return scripts;
}

TEST(ServerSetUp, TheReadmesOrderCreatesEachViewAndFunctionAfterWhatItReads)
{
    const QStringList viewsAndFunctions = Lines("views-and-functions.txt");
    ASSERT_FALSE(viewsAndFunctions.isEmpty());
    QStringList order{"databases.sql"};
    for (const QString& folder : QDir(Scripts).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFile::exists(Scripts + '/' + folder + "/tables.sql"))
            order << folder + "/tables.sql";
    }
    order << viewsAndFunctions;
    for (const QString& script : OtherScripts()) {
        if (!viewsAndFunctions.contains(script))
            order << script; // the procedures
    }

    ServerCatalogue server;
    QStringList refusals;
    for (const QString& script : order)
        refusals << server.Run(script);
    EXPECT_EQ(refusals, QStringList());
}

} // namespace
} // namespace db
