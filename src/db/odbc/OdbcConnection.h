// The connection to the hospital's SQL Server, through ODBC's own calls.
#pragma once

#include "db/Connection.h"

namespace db {

// The batch that calls a procedure, with a "?" for each argument.
QString ProcedureCallText(const Request& request);

// The text with the connection string's password, if it occurs, blanked out.
QString WithoutPassword(QString text, const QString& connectionString);

// The connection string goes to the driver exactly as written. Every statement runs on a forward-only cursor.
// Only a broken line is "lost": a failure of SQLSTATE class 08, or a server that no longer answers a question. Such a
// request fails and is never sent again; the next one connects afresh. Any other failure keeps the connection.
class OdbcConnection final : public Connection
{
public:
    // Connects at once. The set-up statements run after every connect.
    OdbcConnection(QString connectionString, QStringList setUp);
    ~OdbcConnection() override;
    Q_DISABLE_COPY_MOVE(OdbcConnection)

    Reply Send(const Request& request) override;

    struct Failure;

private:
    void Connect();
    void Disconnect();
    Reply Deliver(const Request& request);
    Reply Run(const QString& sql, const Arguments& values, bool endsWithOutput = false);
    void SetAutoCommit(bool on);
    void EndTransaction(bool commit);
    bool StillAnswers();
    [[noreturn]] void Fail(const Failure& failure);
    QString Describe(const Failure& failure) const;

    QString m_connectionString;
    QStringList m_setUp;
    void* m_environment = nullptr;
    void* m_link = nullptr;
    bool m_connected = false;
    bool m_lost = false;
};

} // namespace db
