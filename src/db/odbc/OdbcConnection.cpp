#include "db/odbc/OdbcConnection.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace db {
namespace {

// For a server that has only to say that it is there.
constexpr std::chrono::seconds GreetingTimeout{15};

// Qt's driver has no setting for this, but hands out the statement's handle.
void SetTimeout(const QSqlQuery& query, std::chrono::seconds timeout)
{
    const QVariant handle = query.result()->handle();
    if (!handle.isValid())
        return;
    const auto seconds = static_cast<SQLULEN>(timeout.count());
    SQLSetStmtAttr(*static_cast<const SQLHANDLE*>(handle.constData()), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(seconds), SQL_IS_UINTEGER); // NOLINT(performance-no-int-to-ptr)
}

// A line that has gone silent would keep a question without a time-out waiting for ever.
bool StillAnswers(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    if (!query.prepare("SELECT 1"))
        return false;
    SetTimeout(query, GreetingTimeout);
    return query.exec();
}

Rows Fetch(QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);

    std::vector<QVariant> cells;
    while (query.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = query.value(i);
            cells.push_back(value.isNull() ? QVariant() : value);
        }
    }
    return {columns, std::move(cells)};
}

} // namespace

QString ProcedureCallText(const Request& request)
{
    QStringList marks(request.Values.size(), "?");
    if (request.What != Request::Kind::ProcedureWithOutput)
        return QString("EXEC %1 %2").arg(request.Text, marks.join(", ")).trimmed();

    // Qt reads a bound output before the procedure's results are drained, when the server has not yet sent it.
    marks << "@Output OUTPUT";
    return QString("DECLARE @Output varchar(8000); EXEC %1 %2; SELECT @Output").arg(request.Text, marks.join(", "));
}

QString WithoutPassword(QString text, const QString& connectionString)
{
    static const QRegularExpression setting(R"((?:^|;)\s*(?:PWD|Password)\s*=\s*(?|\{((?:[^}]|\}\})*)\}|([^;]*)))",
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : setting.globalMatch(connectionString)) {
        const QString password = match.captured(1).trimmed();
        if (!password.isEmpty())
            text.replace(password, "***").replace(QString(password).replace("}}", "}"), "***");
    }
    return text;
}

OdbcConnection::OdbcConnection(QString connectionString, QStringList setUp)
    : m_connectionString(std::move(connectionString)), m_setUp(std::move(setUp)), m_name(QUuid::createUuid().toString())
{
    try {
        QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", m_name);
        database.setDatabaseName(m_connectionString);
        // The connection's time-out is for what is no statement, such as a commit.
        database.setConnectOptions(
            QString("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3")
                .arg(GreetingTimeout.count())
                .arg(CommandTimeout.count()));
        database.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        Connect();
    } catch (...) {
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

OdbcConnection::~OdbcConnection()
{
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase OdbcConnection::Database() const
{
    return QSqlDatabase::database(m_name, false);
}

void OdbcConnection::Connect()
{
    QSqlDatabase database = Database();
    database.close();
    m_lost = true;
    if (!database.open())
        throw Error("The database server can't be reached.\n\n" + Describe(database.lastError()));
    for (const QString& statement : std::as_const(m_setUp)) {
        if (QSqlQuery query(database); !query.exec(statement))
            throw Error("The database server refused the connection's set-up.\n\n" + Describe(query.lastError()));
    }
    m_lost = false;
}

Reply OdbcConnection::Send(const Request& request)
{
    if (request.What == Request::Kind::Rollback) {
        // Whatever state a failed rollback leaves, closing the connection ends the transaction.
        m_lost = m_lost || !Database().isOpen() || !Database().rollback();
        if (m_lost)
            Database().close();
        return {};
    }
    if (m_lost)
        Connect();

    QSqlDatabase database = Database();
    switch (request.What) {
    case Request::Kind::Begin:
        if (!database.transaction())
            Fail(database.lastError());
        return {};
    case Request::Kind::Commit:
        if (!database.commit())
            Fail(database.lastError());
        return {};
    case Request::Kind::Statement:
        return Run(request.Text, request.Values);
    default:
        return Run(ProcedureCallText(request), request.Values, request.What == Request::Kind::ProcedureWithOutput);
    }
}

Reply OdbcConnection::Run(const QString& sql, const Arguments& values, bool endsWithOutput)
{
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        Fail(query.lastError());
    SetTimeout(query, CommandTimeout);
    for (const QVariant& value : values)
        query.addBindValue(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value);

    // Every result is drained: row counts may come before the rows, and an error after them.
    Reply reply;
    for (bool more = query.exec(); more; more = !query.lastError().isValid() && query.nextResult()) {
        if (!query.isSelect()) {
            reply.RowsAffected = std::max(query.numRowsAffected(), 0); // a trigger's count comes before ours
            continue;
        }
        const Rows rows = Fetch(query);
        if (reply.Result.Columns().isEmpty())
            reply.Result = rows;
        if (endsWithOutput)
            reply.Output = rows.FirstOrNulls().Value(0);
    }
    if (const QSqlError error = query.lastError(); error.isValid()) {
        query.clear(); // frees the line for the question that Fail asks
        Fail(error);
    }
    return reply;
}

void OdbcConnection::Fail(const QSqlError& error)
{
    // Drivers have no common code for a broken line, so ask whether the server still answers.
    m_lost = !StillAnswers(Database());
    if (m_lost) {
        throw Error("The connection to the database server was lost. If you were saving, check whether it was saved "
                    "before you try again.\n\n" +
                    Describe(error));
    }
    throw Error(Describe(error));
}

QString OdbcConnection::Describe(const QSqlError& error) const
{
    return WithoutPassword(error.databaseText().isEmpty() ? error.text() : error.databaseText(), m_connectionString);
}

} // namespace db
