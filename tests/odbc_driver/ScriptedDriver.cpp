// An ODBC driver for the tests, which answers a batch the way SQL Server does and SQLite's driver can't: with several
// results in a row, with the SQLSTATE of each kind of failure, and with no cursor but a forward-only one.
// Words in the statement are its script, in the order of their results:
//   "_count"    a row count of 3
//   "_none"     first in a batch: a statement that changed no row, for which the batch's execution says "no data"
//   "_rows"     one row: the statement's time-out in seconds
//   "_login"    one row: the connection string as the driver got it, a NUL shown as "\0"
//   "_link"     one row: the number of the connect, counted from 1 in this process
//   "_error"    a refused row, 23000 "Raised late"
//   "_refused"  a refused permission, 42000
//   "_broken"   a broken line, 08S01
//   "_silence"  a line that has gone silent: this statement and every later one time out, until the next connect
//   "@Output"   ends the batch with one row, 42
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>

namespace {

enum class Result { Count, None, Rows, Login, Link, Error, Refused, Broken, Silence, Output };

struct Word
{
    const char* Text;
    Result Means;
};

constexpr Word Words[] = {{"_count", Result::Count},     {"_none", Result::None},     {"_rows", Result::Rows},
                          {"_login", Result::Login},     {"_link", Result::Link},     {"_error", Result::Error},
                          {"_refused", Result::Refused}, {"_broken", Result::Broken}, {"_silence", Result::Silence}};

struct Diagnosis
{
    const char* State;
    const char* Text;
};

int Connects = 0;

// One struct for every kind of handle: an environment, a connection and a statement use their own fields.
struct Handle
{
    Handle* Link = nullptr; // a statement's connection
    std::string ConnectionString;
    int Number = 0;
    bool Silent = false;

    std::deque<Result> Results;
    SQLULEN Timeout = 0;
    bool HasFetched = false;
    bool HasFetchedText = false;
    const Diagnosis* Failure = nullptr;

    bool HasRows() const
    {
        return !Results.empty() && (Results[0] == Result::Rows || Results[0] == Result::Login ||
                                    Results[0] == Result::Link || Results[0] == Result::Output);
    }

    SQLRETURN Fail(const Diagnosis& diagnosis)
    {
        Failure = &diagnosis;
        return SQL_ERROR;
    }

    SQLRETURN Arrive()
    {
        static constexpr Diagnosis late{"23000", "Raised late"};
        static constexpr Diagnosis refused{"42000", "The EXECUTE permission was denied on the object."};
        static constexpr Diagnosis broken{"08S01", "Communication link failure"};
        static constexpr Diagnosis timeout{"HYT00", "Query timeout expired"};
        HasFetched = HasFetchedText = false;
        Failure = nullptr;
        if (!Results.empty() && Results.front() == Result::Silence)
            Link->Silent = true;
        if (Link && Link->Silent)
            return Fail(timeout);
        if (Results.empty())
            return SQL_SUCCESS;
        switch (Results.front()) {
        case Result::Error:
            return Fail(late);
        case Result::Refused:
            return Fail(refused);
        case Result::Broken:
            return Fail(broken);
        default:
            return SQL_SUCCESS;
        }
    }

    SQLRETURN Start() { return !Results.empty() && Results.front() == Result::None ? SQL_NO_DATA : Arrive(); }

    // The script of a statement: its words, then the output row that the batch ends with.
    void Read(const std::string& sql)
    {
        Results.clear();
        for (size_t at = sql.find('_'); at != std::string::npos; at = sql.find('_', at + 1)) {
            for (const Word& word : Words) {
                if (sql.compare(at, std::strlen(word.Text), word.Text) == 0)
                    Results.push_back(word.Means);
            }
        }
        if (sql.ends_with("@Output"))
            Results.push_back(Result::Output);
    }
};

Handle& Of(SQLHANDLE handle)
{
    return *static_cast<Handle*>(handle);
}

std::string TextOf(SQLCHAR* text, SQLLEN length)
{
    const char* characters = reinterpret_cast<const char*>(text);
    return length == SQL_NTS ? std::string(characters) : std::string(characters, length);
}

template <typename Length>
void CopyText(const std::string& text, void* buffer, SQLLEN size, Length* length)
{
    if (buffer && size > 0)
        snprintf(static_cast<char*>(buffer), size, "%s", text.c_str());
    if (length)
        *length = static_cast<Length>(text.size());
}

} // namespace

// clang-format off
SQLRETURN SQLFreeHandle(SQLSMALLINT, SQLHANDLE handle) { delete &Of(handle); return SQL_SUCCESS; }
SQLRETURN SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }
SQLRETURN SQLDisconnect(SQLHDBC) { return SQL_SUCCESS; }
SQLRETURN SQLCloseCursor(SQLHSTMT) { return SQL_SUCCESS; }
SQLRETURN SQLTables(SQLHSTMT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT) { return SQL_ERROR; }
SQLRETURN SQLColumns(SQLHSTMT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT) { return SQL_ERROR; }
SQLRETURN SQLGetStmtAttr(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*) { return SQL_ERROR; }
SQLRETURN SQLFreeStmt(SQLHSTMT, SQLUSMALLINT) { return SQL_SUCCESS; }
SQLRETURN SQLRowCount(SQLHSTMT, SQLLEN* count) { *count = 3; return SQL_SUCCESS; }
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count) { *count = Of(statement).HasRows() ? 1 : 0; return SQL_SUCCESS; }
SQLRETURN SQLBindParameter(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLULEN, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*) { return SQL_SUCCESS; }
SQLRETURN SQLSetConnectAttr(SQLHDBC link, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return Of(link).Silent ? SQL_ERROR : SQL_SUCCESS; }
SQLRETURN SQLEndTran(SQLSMALLINT, SQLHANDLE link, SQLSMALLINT) { return Of(link).Silent ? SQL_ERROR : SQL_SUCCESS; }
// clang-format on

SQLRETURN SQLAllocHandle(SQLSMALLINT kind, SQLHANDLE parent, SQLHANDLE* made)
{
    auto* handle = new Handle;
    if (kind == SQL_HANDLE_STMT)
        handle->Link = &Of(parent);
    *made = handle;
    return SQL_SUCCESS;
}

SQLRETURN SQLDriverConnect(SQLHDBC link, SQLHWND, SQLCHAR* text, SQLSMALLINT length, SQLCHAR* completed,
                           SQLSMALLINT size, SQLSMALLINT* completedLength, SQLUSMALLINT)
{
    Handle& handle = Of(link);
    handle.ConnectionString = TextOf(text, length);
    handle.Number = ++Connects;
    handle.Silent = false;
    CopyText("", completed, size, completedLength);
    return SQL_SUCCESS;
}

SQLRETURN SQLGetInfo(SQLHDBC, SQLUSMALLINT what, SQLPOINTER value, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (value)
        std::memset(value, 0, size);
    if (what == SQL_DRIVER_ODBC_VER || what == SQL_MULT_RESULT_SETS)
        CopyText(what == SQL_DRIVER_ODBC_VER ? "03.00" : "Y", value, size, length);
    else if (length)
        *length = 0;
    return SQL_SUCCESS;
}

// As a strict server: a cursor that could scroll back is refused.
SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER what, SQLPOINTER value, SQLINTEGER)
{
    static constexpr Diagnosis scrolling{"HYC00", "Only forward-only cursors are offered."};
    const auto number = reinterpret_cast<SQLULEN>(value);
    if ((what == SQL_ATTR_CURSOR_TYPE && number != SQL_CURSOR_FORWARD_ONLY) ||
        (what == SQL_ATTR_CURSOR_SCROLLABLE && number != SQL_NONSCROLLABLE))
        return Of(statement).Fail(scrolling);
    if (what == SQL_ATTR_QUERY_TIMEOUT)
        Of(statement).Timeout = number;
    return SQL_SUCCESS;
}

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    Of(statement).Read(TextOf(text, length));
    return SQL_SUCCESS;
}

SQLRETURN SQLExecute(SQLHSTMT statement)
{
    return Of(statement).Start();
}

SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    Of(statement).Read(TextOf(text, length));
    return Of(statement).Start();
}

SQLRETURN SQLMoreResults(SQLHSTMT statement)
{
    std::deque<Result>& results = Of(statement).Results;
    if (!results.empty())
        results.pop_front();
    return results.empty() ? SQL_NO_DATA : Of(statement).Arrive();
}

SQLRETURN SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT, SQLCHAR* name, SQLSMALLINT size, SQLSMALLINT* length,
                         SQLSMALLINT* type, SQLULEN* width, SQLSMALLINT* decimals, SQLSMALLINT* nullable)
{
    const bool isText = Of(statement).Results.front() == Result::Login;
    CopyText("Value", name, size, length);
    *type = isText ? SQL_VARCHAR : SQL_INTEGER;
    *width = isText ? 1000 : 10;
    *decimals = 0;
    *nullable = SQL_NO_NULLS;
    return SQL_SUCCESS;
}

SQLRETURN SQLColAttribute(SQLHSTMT, SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER text, SQLSMALLINT size, SQLSMALLINT* length,
                          SQLLEN* number)
{
    CopyText("", text, size, length);
    if (number)
        *number = 0;
    return SQL_SUCCESS;
}

SQLRETURN SQLFetch(SQLHSTMT statement)
{
    return Of(statement).HasRows() && !std::exchange(Of(statement).HasFetched, true) ? SQL_SUCCESS : SQL_NO_DATA;
}

SQLRETURN SQLGetData(SQLHSTMT statement, SQLUSMALLINT, SQLSMALLINT type, SQLPOINTER value, SQLLEN size, SQLLEN* length)
{
    Handle& handle = Of(statement);
    const Handle& link = *handle.Link;
    switch (handle.Results.front()) {
    case Result::Login: {
        // The whole text in one piece, which the tests keep short.
        if (std::exchange(handle.HasFetchedText, true))
            return SQL_NO_DATA;
        std::string shown;
        for (const char character : link.ConnectionString)
            shown += character ? std::string(1, character) : std::string("\\0");
        if (type == SQL_C_WCHAR) {
            auto* wide = static_cast<SQLWCHAR*>(value);
            for (size_t i = 0; i < shown.size(); ++i)
                wide[i] = static_cast<unsigned char>(shown[i]);
            wide[shown.size()] = 0;
            *length = static_cast<SQLLEN>(shown.size() * sizeof(SQLWCHAR));
        } else {
            CopyText(shown, value, size, length);
        }
        return SQL_SUCCESS;
    }
    case Result::Output:
        *static_cast<SQLINTEGER*>(value) = 42;
        break;
    case Result::Link:
        *static_cast<SQLINTEGER*>(value) = link.Number;
        break;
    default:
        *static_cast<SQLINTEGER*>(value) = static_cast<SQLINTEGER>(handle.Timeout);
        break;
    }
    *length = sizeof(SQLINTEGER);
    return SQL_SUCCESS;
}

SQLRETURN SQLGetDiagRec(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state, SQLINTEGER* code,
                        SQLCHAR* message, SQLSMALLINT size, SQLSMALLINT* length)
{
    const Diagnosis* failure = Of(handle).Failure;
    if (record > 1 || !failure)
        return SQL_NO_DATA;
    CopyText(failure->State, state, 6, length);
    CopyText(failure->Text, message, size, length);
    if (code)
        *code = 2627;
    return SQL_SUCCESS;
}

SQLRETURN SQLGetDiagField(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*)
{
    return SQL_NO_DATA;
}
