#include "db/odbc/OdbcConnection.h"

#include <QDateTime>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <array>
#include <vector>

namespace db {

// What the driver said of a failure.
struct OdbcConnection::Failure
{
    QString State; // the SQLSTATE of its first record
    QString Text;
};

namespace {

using Failure = OdbcConnection::Failure;

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC's wide characters are UTF-16");

// For a server that has only to say that it is there.
constexpr std::chrono::seconds GreetingTimeout{15};

// The largest text and binary values that the server takes as ordinary, not long, parameters. Every shorter one is
// declared as long as that, so that the server keeps one plan for a statement whatever the lengths of its values.
constexpr qsizetype LongestShortText = 4000;
constexpr qsizetype LongestShortBinary = 8000;

bool Succeeded(SQLRETURN result)
{
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

SQLWCHAR* Wide(const QString& text)
{
    // The driver only reads it, but ODBC's prototypes do not say so.
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

QString FromWide(const SQLWCHAR* text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

SQLPOINTER Number(SQLULEN value)
{
    return reinterpret_cast<SQLPOINTER>(value); // NOLINT(performance-no-int-to-ptr)
}

Failure Diagnose(SQLSMALLINT kind, SQLHANDLE handle)
{
    Failure failure;
    QStringList texts;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLWCHAR, 6> state{};
        std::array<SQLWCHAR, 2048> message{};
        SQLINTEGER code = 0;
        SQLSMALLINT length = 0;
        if (!Succeeded(SQLGetDiagRecW(kind, handle, record, state.data(), &code, message.data(),
                                      static_cast<SQLSMALLINT>(message.size()), &length)))
            break;
        if (record == 1)
            failure.State = FromWide(state.data(), 5);
        const QString text = FromWide(message.data(), std::min<qsizetype>(length, message.size() - 1)).trimmed();
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    failure.Text = texts.join('\n');
    return failure;
}

// One statement's handle, freed with whatever results it still has.
class Statement
{
public:
    // Every statement runs on a forward-only cursor: a strict server refuses any other, and no list scrolls back.
    Statement(SQLHDBC link, std::chrono::seconds timeout)
    {
        if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, link, &m_handle)))
            throw Diagnose(SQL_HANDLE_DBC, link);
        if (!Succeeded(
                SQLSetStmtAttrW(m_handle, SQL_ATTR_CURSOR_TYPE, Number(SQL_CURSOR_FORWARD_ONLY), SQL_IS_UINTEGER))) {
            const Failure refusal = Diagnose(SQL_HANDLE_STMT, m_handle);
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
            throw refusal;
        }
        // A driver that keeps no time-out still runs the statement, as a server without one would.
        SQLSetStmtAttrW(m_handle, SQL_ATTR_QUERY_TIMEOUT, Number(timeout.count()), SQL_IS_UINTEGER);
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, m_handle); }
    Q_DISABLE_COPY_MOVE(Statement)

    SQLHSTMT Handle() const { return m_handle; }

    void Check(SQLRETURN result) const
    {
        if (!Succeeded(result))
            throw Diagnose(SQL_HANDLE_STMT, m_handle);
    }

private:
    SQLHSTMT m_handle = nullptr;
};

// A bound argument's value, which must stay where it is until the statement has run.
struct Parameter
{
    QString Text;
    QByteArray Bytes;
    SQLINTEGER Integer = 0;
    SQLBIGINT Whole = 0;
    double Real = 0;
    SQL_TIMESTAMP_STRUCT Moment{};
    SQLLEN Indicator = 0;
};

void Bind(const Statement& statement, SQLUSMALLINT position, const QVariant& value, Parameter& parameter)
{
    SQLSMALLINT valueType = SQL_C_WCHAR;
    SQLSMALLINT serverType = SQL_WVARCHAR;
    SQLULEN size = 1;
    SQLSMALLINT digits = 0;
    SQLPOINTER data = nullptr;
    SQLLEN bufferLength = 0;

    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        parameter.Integer = value.toInt();
        valueType = SQL_C_SLONG;
        serverType = SQL_INTEGER;
        size = 10;
        data = &parameter.Integer;
        break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        parameter.Whole = value.toLongLong();
        valueType = SQL_C_SBIGINT;
        serverType = SQL_BIGINT;
        size = 19;
        data = &parameter.Whole;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        parameter.Real = value.toDouble();
        valueType = SQL_C_DOUBLE;
        serverType = SQL_DOUBLE;
        size = 15;
        data = &parameter.Real;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // To the millisecond, which every kind of date column takes.
        const QDateTime moment = value.toDateTime();
        const QDate date = moment.date();
        const QTime time = moment.time();
        parameter.Moment = {static_cast<SQLSMALLINT>(date.year()),
                            static_cast<SQLUSMALLINT>(date.month()),
                            static_cast<SQLUSMALLINT>(date.day()),
                            static_cast<SQLUSMALLINT>(time.hour()),
                            static_cast<SQLUSMALLINT>(time.minute()),
                            static_cast<SQLUSMALLINT>(time.second()),
                            static_cast<SQLUINTEGER>(time.msec()) * 1'000'000};
        valueType = SQL_C_TYPE_TIMESTAMP;
        serverType = SQL_TYPE_TIMESTAMP;
        size = 23;
        digits = 3;
        data = &parameter.Moment;
        bufferLength = sizeof parameter.Moment;
        break;
    }
    case QMetaType::QByteArray:
        parameter.Bytes = value.toByteArray();
        valueType = SQL_C_BINARY;
        serverType = parameter.Bytes.size() > LongestShortBinary ? SQL_LONGVARBINARY : SQL_VARBINARY;
        size = std::max<SQLULEN>(parameter.Bytes.size(), LongestShortBinary);
        data = parameter.Bytes.data();
        bufferLength = parameter.Indicator = parameter.Bytes.size();
        break;
    default:
        // A null goes as a text, which the server converts to any parameter's type.
        parameter.Text = value.isNull() ? QString("") : value.toString();
        serverType = parameter.Text.size() > LongestShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        size = std::max<SQLULEN>(parameter.Text.size(), LongestShortText);
        data = Wide(parameter.Text);
        bufferLength = parameter.Indicator = parameter.Text.size() * qsizetype(sizeof(SQLWCHAR));
        break;
    }
    if (value.isNull())
        parameter.Indicator = SQL_NULL_DATA;
    statement.Check(SQLBindParameter(statement.Handle(), position, SQL_PARAM_INPUT, valueType, serverType, size, digits,
                                     data, bufferLength, &parameter.Indicator));
}

// How a column's values are read: the server's types come down to these.
enum class Kind { Text, Integer, Whole, Real, Date, Time, Moment, Bytes };

Kind KindOf(SQLSMALLINT type)
{
    switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
        return Kind::Integer;
    case SQL_BIGINT:
        return Kind::Whole;
    case SQL_DECIMAL: // money too: amounts arrive as doubles
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Kind::Real;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return Kind::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return Kind::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return Kind::Moment;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Kind::Bytes;
    default:
        return Kind::Text;
    }
}

template <typename Value>
std::optional<Value> ReadFixed(const Statement& statement, SQLUSMALLINT column, SQLSMALLINT valueType)
{
    Value value{};
    SQLLEN indicator = 0;
    statement.Check(SQLGetData(statement.Handle(), column, valueType, &value, sizeof value, &indicator));
    return indicator == SQL_NULL_DATA ? std::nullopt : std::optional(value);
}

// Texts and binaries of any length arrive in pieces. A text's piece ends in a terminator, a binary's does not.
template <typename Unit, typename Whole>
QVariant ReadLong(const Statement& statement, SQLUSMALLINT column, SQLSMALLINT valueType, Whole whole)
{
    const qsizetype terminator = valueType == SQL_C_WCHAR ? 1 : 0;
    std::array<Unit, 4096> buffer; // NOLINT(cppcoreguidelines-pro-type-member-init): the driver fills it
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result =
            SQLGetData(statement.Handle(), column, valueType, buffer.data(), sizeof buffer, &length);
        if (result == SQL_NO_DATA)
            break;
        statement.Check(result);
        if (length == SQL_NULL_DATA)
            return {};
        const bool cut = length == SQL_NO_TOTAL || length >= SQLLEN(sizeof buffer);
        const qsizetype units = cut ? qsizetype(buffer.size()) - terminator : qsizetype(length / sizeof(Unit));
        if constexpr (std::is_same_v<Whole, QString>)
            whole.append(FromWide(buffer.data(), units));
        else
            whole.append(buffer.data(), units);
        if (!cut)
            break;
    }
    return whole;
}

QVariant Read(const Statement& statement, SQLUSMALLINT column, Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        if (const auto value = ReadFixed<SQLINTEGER>(statement, column, SQL_C_SLONG))
            return int(*value);
        return {};
    case Kind::Whole:
        if (const auto value = ReadFixed<SQLBIGINT>(statement, column, SQL_C_SBIGINT))
            return qlonglong(*value);
        return {};
    case Kind::Real:
        if (const auto value = ReadFixed<double>(statement, column, SQL_C_DOUBLE))
            return *value;
        return {};
    case Kind::Date:
        if (const auto value = ReadFixed<SQL_DATE_STRUCT>(statement, column, SQL_C_TYPE_DATE))
            return QDate(value->year, value->month, value->day);
        return {};
    case Kind::Time:
        if (const auto value = ReadFixed<SQL_TIME_STRUCT>(statement, column, SQL_C_TYPE_TIME))
            return QTime(value->hour, value->minute, value->second);
        return {};
    case Kind::Moment:
        // Marked as UTC, which the rows read as the same day and time here without asking the time zone.
        if (const auto value = ReadFixed<SQL_TIMESTAMP_STRUCT>(statement, column, SQL_C_TYPE_TIMESTAMP)) {
            return QDateTime(QDate(value->year, value->month, value->day),
                             QTime(value->hour, value->minute, value->second, int(value->fraction / 1'000'000)),
                             Qt::UTC);
        }
        return {};
    case Kind::Bytes:
        return ReadLong<char>(statement, column, SQL_C_BINARY, QByteArray(""));
    case Kind::Text:
        break;
    }
    return ReadLong<SQLWCHAR>(statement, column, SQL_C_WCHAR, QString("")); // an empty text is no null
}

Rows Fetch(const Statement& statement, SQLSMALLINT count)
{
    QStringList columns;
    std::vector<Kind> kinds;
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        std::array<SQLWCHAR, 256> name{};
        SQLSMALLINT length = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        statement.Check(SQLDescribeColW(statement.Handle(), column, name.data(), static_cast<SQLSMALLINT>(name.size()),
                                        &length, &type, &size, &digits, &nullable));
        columns << FromWide(name.data(), std::min<qsizetype>(length, name.size() - 1));
        kinds.push_back(KindOf(type));
    }

    std::vector<QVariant> cells;
    for (SQLRETURN result = SQLFetch(statement.Handle()); result != SQL_NO_DATA;
         result = SQLFetch(statement.Handle())) {
        statement.Check(result);
        for (SQLUSMALLINT column = 1; column <= count; ++column)
            cells.push_back(Read(statement, column, kinds[column - 1]));
    }
    return {columns, std::move(cells)};
}

} // namespace

QString ProcedureCallText(const Request& request)
{
    QStringList marks(request.Values.size(), "?");
    if (request.What != Request::Kind::ProcedureWithOutput)
        return QString("EXEC %1 %2").arg(request.Text, marks.join(", ")).trimmed();

    // A bound output parameter arrives only after the procedure's results; a last row is read like the others.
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
    : m_connectionString(std::move(connectionString)), m_setUp(std::move(setUp))
{
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment)))
        throw Error("The ODBC driver manager can't be started.");
    try {
        if (!Succeeded(SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, Number(SQL_OV_ODBC3), 0)))
            throw Error("The ODBC driver manager does not speak ODBC 3.");
        Connect();
    } catch (...) {
        Disconnect();
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        throw;
    }
}

OdbcConnection::~OdbcConnection()
{
    Disconnect();
    SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

void OdbcConnection::Connect()
{
    Disconnect();
    m_lost = true;
    try {
        if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_link)))
            throw Diagnose(SQL_HANDLE_ENV, m_environment);
        // The connection's time-out is for what is no statement, such as a commit.
        SQLSetConnectAttrW(m_link, SQL_ATTR_LOGIN_TIMEOUT, Number(GreetingTimeout.count()), SQL_IS_UINTEGER);
        SQLSetConnectAttrW(m_link, SQL_ATTR_CONNECTION_TIMEOUT, Number(CommandTimeout.count()), SQL_IS_UINTEGER);
        // Given with its exact length: the driver gets what the user wrote, and no character more.
        std::array<SQLWCHAR, 1024> completed{};
        SQLSMALLINT completedLength = 0;
        if (!Succeeded(SQLDriverConnectW(
                m_link, nullptr, Wide(m_connectionString), static_cast<SQLSMALLINT>(m_connectionString.size()),
                completed.data(), static_cast<SQLSMALLINT>(completed.size()), &completedLength, SQL_DRIVER_NOPROMPT)))
            throw Diagnose(SQL_HANDLE_DBC, m_link);
        m_connected = true;
    } catch (const Failure& failure) {
        throw Error("The database server can't be reached.\n\n" + Describe(failure));
    }
    for (const QString& statement : std::as_const(m_setUp)) {
        try {
            Run(statement, {});
        } catch (const Failure& failure) {
            throw Error("The database server refused the connection's set-up.\n\n" + Describe(failure));
        }
    }
    m_lost = false;
}

void OdbcConnection::Disconnect()
{
    if (m_connected) {
        // A connection that is left inside a transaction refuses to close.
        SQLEndTran(SQL_HANDLE_DBC, m_link, SQL_ROLLBACK);
        SQLDisconnect(m_link);
        m_connected = false;
    }
    if (m_link)
        SQLFreeHandle(SQL_HANDLE_DBC, m_link);
    m_link = nullptr;
}

Reply OdbcConnection::Send(const Request& request)
{
    if (request.What == Request::Kind::Rollback) {
        // Whatever state a failed rollback leaves, closing the connection ends the transaction.
        try {
            if (!m_lost)
                EndTransaction(false);
        } catch (const Failure&) {
            m_lost = true;
        }
        if (m_lost)
            Disconnect();
        return {};
    }
    if (m_lost)
        Connect();
    try {
        return Deliver(request);
    } catch (const Failure& failure) {
        Fail(failure);
    }
}

Reply OdbcConnection::Deliver(const Request& request)
{
    switch (request.What) {
    case Request::Kind::Begin:
        SetAutoCommit(false);
        return {};
    case Request::Kind::Commit:
        EndTransaction(true);
        return {};
    case Request::Kind::Statement:
        return Run(request.Text, request.Values);
    default:
        return Run(ProcedureCallText(request), request.Values, request.What == Request::Kind::ProcedureWithOutput);
    }
}

Reply OdbcConnection::Run(const QString& sql, const Arguments& values, bool endsWithOutput)
{
    const Statement statement(m_link, CommandTimeout);
    std::vector<Parameter> parameters(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        Bind(statement, static_cast<SQLUSMALLINT>(i + 1), values[i], parameters[i]);

    // A statement runs once, so it goes with its values in one round trip, and leaves nothing prepared on the server.
    // Every result is drained: row counts may come before the rows, and an error after them.
    Reply reply;
    SQLRETURN result = SQLExecDirectW(statement.Handle(), Wide(sql), static_cast<SQLINTEGER>(sql.size()));
    if (result == SQL_NO_DATA) // a first statement that changed no row; later ones may still answer
        result = SQLMoreResults(statement.Handle());
    for (; result != SQL_NO_DATA; result = SQLMoreResults(statement.Handle())) {
        statement.Check(result);
        SQLSMALLINT columns = 0;
        statement.Check(SQLNumResultCols(statement.Handle(), &columns));
        if (columns == 0) {
            SQLLEN count = 0;
            statement.Check(SQLRowCount(statement.Handle(), &count));
            reply.RowsAffected = static_cast<int>(std::max<SQLLEN>(count, 0)); // a trigger's count comes before ours
            continue;
        }
        const Rows rows = Fetch(statement, columns);
        if (reply.Result.Columns().isEmpty())
            reply.Result = rows;
        if (endsWithOutput)
            reply.Output = rows.FirstOrNulls().Value(0);
    }
    return reply;
}

void OdbcConnection::SetAutoCommit(bool on)
{
    const SQLRETURN result = SQLSetConnectAttrW(m_link, SQL_ATTR_AUTOCOMMIT,
                                                Number(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
    if (!Succeeded(result))
        throw Diagnose(SQL_HANDLE_DBC, m_link);
}

void OdbcConnection::EndTransaction(bool commit)
{
    if (!Succeeded(SQLEndTran(SQL_HANDLE_DBC, m_link, commit ? SQL_COMMIT : SQL_ROLLBACK)))
        throw Diagnose(SQL_HANDLE_DBC, m_link);
    SetAutoCommit(true);
}

bool OdbcConnection::StillAnswers()
{
    try {
        const Statement statement(m_link, GreetingTimeout);
        const QString question = "SELECT 1";
        statement.Check(SQLExecDirectW(statement.Handle(), Wide(question), static_cast<SQLINTEGER>(question.size())));
        // Read to the end, or freeing the statement would cost one more round trip to cancel the rest.
        while (Succeeded(SQLFetch(statement.Handle()))) {
        }
        while (Succeeded(SQLMoreResults(statement.Handle()))) {
        }
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void OdbcConnection::Fail(const Failure& failure)
{
    // Class 08 is a broken line. Other failures may hide one, so the server is asked whether it still answers.
    m_lost = failure.State.startsWith("08") || !StillAnswers();
    if (m_lost) {
        Disconnect();
        throw Error("The connection to the database server was lost. If you were saving, check whether it was saved "
                    "before you try again.\n\n" +
                    Describe(failure));
    }
    throw Error(Describe(failure));
}

QString OdbcConnection::Describe(const Failure& failure) const
{
    if (failure.Text.isEmpty())
        return QString("The ODBC driver gave no reason (SQLSTATE %1).")
            .arg(failure.State.isEmpty() ? "none" : failure.State);
    return WithoutPassword(failure.Text, m_connectionString);
}

} // namespace db
