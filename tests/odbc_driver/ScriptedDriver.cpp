// An ODBC driver for the tests, which answers a batch the way SQL Server does and SQLite's driver can't: with several
// results in a row. Words in the statement are its script:
//   "_count"   a row count of 3
//   "_rows"    one row: the statement's time-out in seconds
//   "_error"   a failure
//   "@Output"  ends the batch with one row, 42
#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <deque>
#include <string>
#include <utility>

namespace {

enum class Result { Count, Rows, Error, Output };

struct Handle
{
    std::deque<Result> Results;
    SQLULEN Timeout = 0;
    bool HasFetched = false;
    bool HasFailed = false;

    bool HasRows() const { return !Results.empty() && (Results[0] == Result::Rows || Results[0] == Result::Output); }

    SQLRETURN Arrive()
    {
        HasFetched = false;
        HasFailed = !Results.empty() && Results.front() == Result::Error;
        return HasFailed ? SQL_ERROR : SQL_SUCCESS;
    }
};

Handle& Of(SQLHANDLE handle)
{
    return *static_cast<Handle*>(handle);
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
SQLRETURN SQLAllocHandle(SQLSMALLINT, SQLHANDLE, SQLHANDLE* made) { *made = new Handle; return SQL_SUCCESS; }
SQLRETURN SQLFreeHandle(SQLSMALLINT, SQLHANDLE handle) { delete &Of(handle); return SQL_SUCCESS; }
SQLRETURN SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }
SQLRETURN SQLSetConnectAttr(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }
SQLRETURN SQLDisconnect(SQLHDBC) { return SQL_SUCCESS; }
SQLRETURN SQLCloseCursor(SQLHSTMT) { return SQL_SUCCESS; }
SQLRETURN SQLTables(SQLHSTMT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT) { return SQL_ERROR; }
SQLRETURN SQLColumns(SQLHSTMT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT) { return SQL_ERROR; }
SQLRETURN SQLGetStmtAttr(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*) { return SQL_ERROR; }
SQLRETURN SQLFreeStmt(SQLHSTMT, SQLUSMALLINT) { return SQL_SUCCESS; }
SQLRETURN SQLExecute(SQLHSTMT statement) { return Of(statement).Arrive(); }
SQLRETURN SQLRowCount(SQLHSTMT, SQLLEN* count) { *count = 3; return SQL_SUCCESS; }
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count) { *count = Of(statement).HasRows() ? 1 : 0; return SQL_SUCCESS; }
// clang-format on

SQLRETURN SQLDriverConnect(SQLHDBC, SQLHWND, SQLCHAR*, SQLSMALLINT, SQLCHAR* completed, SQLSMALLINT size,
                           SQLSMALLINT* length, SQLUSMALLINT)
{
    CopyText("", completed, size, length);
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

SQLRETURN SQLSetStmtAttr(SQLHSTMT statement, SQLINTEGER what, SQLPOINTER value, SQLINTEGER)
{
    if (what == SQL_ATTR_QUERY_TIMEOUT)
        Of(statement).Timeout = reinterpret_cast<SQLULEN>(value);
    return SQL_SUCCESS;
}

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER)
{
    const std::string sql = reinterpret_cast<char*>(text);
    std::deque<Result>& results = Of(statement).Results;
    results.clear();
    for (size_t at = sql.find('_'); at != std::string::npos; at = sql.find('_', at + 1))
        results.push_back(sql[at + 1] == 'c' ? Result::Count : sql[at + 1] == 'r' ? Result::Rows : Result::Error);
    if (sql.ends_with("@Output"))
        results.push_back(Result::Output);
    return SQL_SUCCESS;
}

SQLRETURN SQLExecDirect(SQLHSTMT, SQLCHAR*, SQLINTEGER)
{
    return SQL_SUCCESS;
}

SQLRETURN SQLMoreResults(SQLHSTMT statement)
{
    std::deque<Result>& results = Of(statement).Results;
    if (!results.empty())
        results.pop_front();
    return results.empty() ? SQL_NO_DATA : Of(statement).Arrive();
}

SQLRETURN SQLDescribeCol(SQLHSTMT, SQLUSMALLINT, SQLCHAR* name, SQLSMALLINT size, SQLSMALLINT* length,
                         SQLSMALLINT* type, SQLULEN* width, SQLSMALLINT* decimals, SQLSMALLINT* nullable)
{
    CopyText("Value", name, size, length);
    *type = SQL_INTEGER;
    *width = 10;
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

SQLRETURN SQLGetData(SQLHSTMT statement, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER value, SQLLEN, SQLLEN* length)
{
    const Handle& handle = Of(statement);
    *static_cast<SQLINTEGER*>(value) =
        handle.Results.front() == Result::Output ? 42 : static_cast<SQLINTEGER>(handle.Timeout);
    *length = sizeof(SQLINTEGER);
    return SQL_SUCCESS;
}

SQLRETURN SQLGetDiagRec(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT record, SQLCHAR* state, SQLINTEGER* code,
                        SQLCHAR* message, SQLSMALLINT size, SQLSMALLINT* length)
{
    if (record > 1 || !Of(handle).HasFailed)
        return SQL_NO_DATA;
    CopyText("23000", state, 6, length);
    CopyText("Raised late", message, size, length);
    if (code)
        *code = 2627;
    return SQL_SUCCESS;
}

SQLRETURN SQLGetDiagField(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*)
{
    return SQL_NO_DATA;
}
