// The program's one connection to the hospital's databases. It speaks T-SQL, and every failure is a db::Error.
#pragma once

#include "db/Error.h"
#include "db/Rows.h"

#include <QVariantList>

#include <chrono>

namespace db {

// Values for the "?" marks of a statement, or a procedure's arguments by position.
// An empty QString is always '', never NULL; NULL is QVariant() or an invalid date.
// A procedure converts a text to its parameter's type; in a statement, bind dates and numbers as such.
using Arguments = QVariantList;

inline constexpr std::chrono::seconds CommandTimeout{120};

// One round trip to the database.
struct Request
{
    enum class Kind { Statement, Procedure, ProcedureWithOutput, Begin, Commit, Rollback };

    Kind What;
    QString Text = {}; // the statement, or the procedure's name with its database
    Arguments Values = {};
};

struct Reply
{
    Rows Result; // the first result set
    int RowsAffected = 0;
    QVariant Output;
};

class Connection
{
public:
    Connection() = default;
    virtual ~Connection() = default;
    Q_DISABLE_COPY_MOVE(Connection)

    Rows Query(const QString& sql, const Arguments& values = {});
    // Returns the number of rows that the statement changed.
    int Execute(const QString& sql, const Arguments& values = {});
    // Trailing arguments that have defaults may be left out.
    Rows Call(const QString& procedure, const Arguments& arguments = {});
    // For a procedure whose next parameter after the arguments is an output parameter: returns its value.
    QVariant CallForOutput(const QString& procedure, const Arguments& arguments = {});

    bool InTransaction() const { return m_transactionDepth > 0; }

    // What an implementation provides. Stores use the calls above, and db::Transaction.
    virtual Reply Send(const Request& request) = 0;

private:
    friend class Transaction;

    Reply Submit(Request request);

    int m_transactionDepth = 0;
    bool m_transactionFailed = false;
};

} // namespace db
