// The scripts of database/: each database's tables, the procedures, functions and views, and the sample data.
#pragma once

#include "db/embedded/DataType.h"

#include <QMap>

#include <map>
#include <optional>

namespace db::embedded {

inline constexpr char DefaultDatabase[] = "HEMODIALYSIS";

struct ObjectName
{
    QString Database;
    QString Name;

    // Reads "DB..name", "DB.dbo.name", or a bare name, which lies in the given database.
    static ObjectName Read(Cursor& cursor, const QString& database = DefaultDatabase);

    // All databases share one file, so this is also a table's name there.
    QString Key() const { return Database.toUpper() + '.' + Name; }
};

struct Variable
{
    QString Name;
    DataType Type;
    std::optional<QVariant> Default = {};
    bool IsOutput = false;
};

struct Routine
{
    enum class Kind { Procedure, Function, View };

    Kind What;
    QString Name;
    std::vector<Variable> Parameters;
    DataType Returns{};
    std::vector<Token> Body; // a procedure's statements, a function's expression, a view's query
};

class Catalog
{
public:
    explicit Catalog(QString folder);

    // Read on first use; null when there is no such routine.
    const Routine* Find(const ObjectName& name);
    std::vector<ObjectName> Routines();

    // The statements of each tables.sql, by database.
    QMap<QString, std::vector<Token>> TableScripts() const;
    // The text of every tables.sql, with its database's name: what the tables are made from.
    QByteArray TableSources() const;
    // The paths of the sample scripts, in order.
    QStringList SampleScripts() const;

private:
    // A database's scripts are listed when it is first asked about: a start needs a few of the hundreds there are.
    const QStringList& Databases();
    const std::map<QString, QString>& ScriptsOf(const QString& database);

    QString m_folder;
    std::optional<QStringList> m_databases; // the folders, as they are named
    // Each script's path, by database and then by key, both in lower case.
    std::map<QString, std::map<QString, QString>> m_scripts;
    std::map<QString, Routine> m_read;
};

std::vector<Token> ReadScript(const QString& path);

} // namespace db::embedded
