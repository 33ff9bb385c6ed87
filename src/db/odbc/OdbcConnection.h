// The connection to the hospital's SQL Server, through ODBC.
#pragma once

#include "db/Connection.h"

class QSqlDatabase;
class QSqlError;

namespace db {

// The batch that calls a procedure, with a "?" for each argument.
QString ProcedureCallText(const Request& request);

// The text with the connection string's password, if it occurs, blanked out.
QString WithoutPassword(QString text, const QString& connectionString);

// A request that finds the connection lost fails and is never sent again; the next one connects afresh.
class OdbcConnection final : public Connection
{
public:
    // Connects at once. The set-up statements run after every connect.
    OdbcConnection(QString connectionString, QStringList setUp);
    ~OdbcConnection() override;

    Reply Send(const Request& request) override;

private:
    QSqlDatabase Database() const;
    void Connect();
    Reply Run(const QString& sql, const Arguments& values, bool endsWithOutput = false);
    [[noreturn]] void Fail(const QSqlError& error);
    QString Describe(const QSqlError& error) const;

    QString m_connectionString;
    QStringList m_setUp;
    QString m_name;
    bool m_lost = false;
};

} // namespace db
