// A thin C++ skin over SQLite: an open file, a prepared statement, and functions written in C++.
#pragma once

#include "db/Rows.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace db::embedded {

// Dates are stored as texts of this shape, which sort in order of time and are known again by it when read.
inline constexpr char StoredDateShape[] = R"(????-??-??T??:??:??.???)";

class Sqlite
{
public:
    using Function = std::function<QVariant(const QVariantList&)>;

    // Opens a file that exists.
    explicit Sqlite(QString path);

    // A volatile function is asked again for every row; any other once for the same arguments.
    void AddFunction(const QString& name, int argumentCount, Function function, bool isVolatile = false);

    // For statements in SQLite's own dialect.
    Rows Run(const QString& sql);

    bool InTransaction() const;
    int Changes() const;
    sqlite3* Handle() const { return m_handle.get(); }

    // Throws the connection's last error.
    [[noreturn]] void Fail() const;

private:
    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

class Statement
{
public:
    Statement(Sqlite& sqlite, const QString& sql);

    // "?N" takes the Nth value.
    Rows Run(const QVariantList& values);

private:
    Sqlite* m_sqlite;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
    QStringList m_columns;
    std::vector<bool> m_mayHoldDates;
};

} // namespace db::embedded
