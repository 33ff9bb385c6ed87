/*
 * Turns T-SQL's CREATE TABLE and CREATE INDEX into SQLite's, as text that the caller runs.
 * SchemaStatements goes through the catalog's scripts, and TranslateCreate handles one statement,
 * for them and for the engine's batches alike. A column's type becomes a storage type, in most
 * cases with a CHECK that enforces it. One cursor moves through a statement's tokens from left to
 * right, and what is left over at the end is refused, not ignored.
 */
#include "db/embedded/Schema.h"

#include "db/Error.h"
#include "db/embedded/Functions.h"
#include "db/embedded/Translator.h"

namespace db::embedded {
namespace {

using Kind = DataType::Kind;

QString Expression(Catalog& catalog, Tokens tokens)
{
    return Translator(catalog, {}).Translate(tokens);
}

// SQLite would store anything in any column. A check is named with the sentence that the user is to see.
QString Storage(const QString& name, DataType type)
{
    const QString column = QuotedName(name);
    const auto checked = [&](const char* storage, const QString& complaint, const QString& condition) {
        return QString("%1%2 CONSTRAINT %3 CHECK (%4)")
            .arg(storage, Collate, QuotedName("The value for " + name + ' ' + complaint), condition);
    };
    switch (type.What) {
    case Kind::Text:
        if (type.Size == 0)
            return QString("TEXT") + Collate;
        // Trailing blanks do not count, as in the engine's ValueFor. A null makes the condition
        // NULL, which passes a CHECK; keeping nulls out is left to NOT NULL.
        return checked("TEXT", QString("is longer than %1 characters.").arg(type.Size),
                       QString("length(rtrim(%1)) <= %2").arg(column).arg(type.Size));
    case Kind::DateTime:
    case Kind::Date:
        return checked("DATE_TEXT", "is not a date.", column + " GLOB " + QuotedText(StoredDateShape));
    case Kind::Integer:
    case Kind::Bit:
        // SQLite converts before it checks: '12' becomes 12 and passes, while 1.5 and 'abc' keep
        // their types and fail. For a null, typeof gives the word 'null', so it has to be listed.
        return checked("INTEGER", "is not a whole number.", "typeof(" + column + ") IN ('integer', 'null')");
    default:
        return checked("REAL", "is not a number.", "typeof(" + column + ") <> 'text'");
    }
}

// A literal, a call or a group.
Tokens TakeDefault(Cursor& cursor)
{
    // The result points into the cursor's own tokens. GETDATE() has length 3, one for the name and
    // two for the brackets around an empty group; -1 has length 2.
    const Token* first = &cursor.Peek();
    size_t length = cursor.Accept("-") ? 1 : 0;
    if (!cursor.Peek().Is("(")) {
        cursor.Take();
        ++length;
    }
    if (cursor.Peek().Is("("))
        length += cursor.TakeGroup().size() + 2;
    return {first, length};
}

QString ColumnDefinition(Catalog& catalog, Cursor& cursor)
{
    const QString name = cursor.Take().Value;
    QStringList sql{QuotedName(name), Storage(name, DataType::Read(cursor))};
    bool isIdentity = false;
    bool isKey = false;
    while (!cursor.AtEnd()) {
        const Token& word = cursor.Take();
        if (word.Is("IDENTITY")) {
            isIdentity = true;
            // The start and step are read past; SQLite numbers the rows itself.
            cursor.TakeGroup();
        } else if (word.Is("PRIMARY")) {
            isKey = true;
            cursor.Expect("KEY");
        } else if (word.Is("DEFAULT")) {
            sql << "DEFAULT (" + Expression(catalog, TakeDefault(cursor)) + ')';
        } else if (word.Is("NOT") || word.Is("NULL") || word.Is("UNIQUE")) {
            sql << word.Value;
        } else {
            Refuse(word.Value);
        }
    }
    if (isIdentity && !isKey)
        Refuse("IDENTITY without PRIMARY KEY");
    // The key is written last because IDENTITY and PRIMARY KEY may come in either order. An
    // INTEGER PRIMARY KEY is the rowid, the number that SCOPE_IDENTITY reads. Other keys need NOT
    // NULL spelled out, since SQLite would let nulls into them.
    if (isIdentity)
        sql << "PRIMARY KEY AUTOINCREMENT";
    else if (isKey)
        sql << "NOT NULL PRIMARY KEY";
    return sql.join(' ');
}

QString TableElement(Catalog& catalog, Tokens element)
{
    Cursor cursor(element);
    // The constraint's name is dropped.
    if (cursor.Accept("CONSTRAINT"))
        cursor.Take();
    if (cursor.Accept("UNIQUE"))
        return "UNIQUE (" + Expression(catalog, cursor.TakeGroup()) + ')';
    if (!cursor.Accept("PRIMARY"))
        return ColumnDefinition(catalog, cursor);
    cursor.Expect("KEY");
    return "PRIMARY KEY (" + Expression(catalog, cursor.TakeGroup()) + ')';
}

} // namespace

QString TranslateCreate(Catalog& catalog, Tokens statement, const QString& database)
{
    Cursor cursor(statement);
    cursor.Expect("CREATE");
    QString sql;
    if (cursor.Accept("TABLE")) {
        const ObjectName table = ObjectName::Read(cursor, database);
        QStringList elements;
        for (const Tokens element : Split(cursor.TakeGroup(), ","))
            elements << TableElement(catalog, element);
        sql = QString("CREATE TABLE %1 (%2)").arg(QuotedName(table.Key()), elements.join(", "));
    } else {
        const QString unique = cursor.Accept("UNIQUE") ? "UNIQUE " : "";
        if (!cursor.Accept("INDEX"))
            Refuse("CREATE " + cursor.Peek().Value);
        const QString index = cursor.Take().Value;
        cursor.Expect("ON");
        const QString table = ObjectName::Read(cursor, database).Key();
        // Index names are unique across a whole SQLite file but only within a table on the server,
        // so the table's key goes in front.
        sql = QString("CREATE %1INDEX %2 ON %3 (%4)")
                  .arg(unique, QuotedName(table + '.' + index), QuotedName(table),
                       Expression(catalog, cursor.TakeGroup()));
    }
    if (!cursor.AtEnd())
        Refuse(cursor.Peek().Value);
    return sql;
}

QStringList SchemaStatements(Catalog& catalog)
{
    QStringList statements;
    const auto scripts = catalog.TableScripts();
    for (auto script = scripts.begin(); script != scripts.end(); ++script) {
        try {
            for (const Tokens statement : Split(*script, ";")) {
                // USE adds nothing here, as the script's key already names the database.
                if (!statement.front().Is("USE"))
                    statements << TranslateCreate(catalog, statement, script.key());
            }
        } catch (const Error& failure) {
            throw Error("The tables of " + script.key() + ": " + failure.Message());
        }
    }
    return statements;
}

} // namespace db::embedded
