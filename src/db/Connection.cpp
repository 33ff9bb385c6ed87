/*
 * Wraps each public call in a Request and passes it through Submit, which evens out the values and
 * hands it to the implementation's Send. A failure inside a transaction sets m_transactionFailed,
 * and Submit then throws before sending. The destructor of the outermost Transaction clears the
 * flag and calls Send directly, so its rollback still gets through.
 */
#include "db/Connection.h"

namespace db {
namespace {

void Normalise(QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        if (value.toString().isNull()) // drivers would send it as NULL
            value = QString("");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A QDate becomes midnight of its day, so 5 March 2024 goes out as 2024-03-05 00:00.
        value = moment.isValid() ? QVariant(moment) : QVariant();
        break;
    }
    case QMetaType::Bool:
        value = value.toInt();
        break;
    default:
        break;
    }
}

} // namespace

Rows Connection::Query(const QString& sql, const Arguments& values)
{
    return Submit({Request::Kind::Statement, sql, values}).Result;
}

int Connection::Execute(const QString& sql, const Arguments& values)
{
    return Submit({Request::Kind::Statement, sql, values}).RowsAffected;
}

Rows Connection::Call(const QString& procedure, const Arguments& arguments)
{
    return Submit({Request::Kind::Procedure, procedure, arguments}).Result;
}

QVariant Connection::CallForOutput(const QString& procedure, const Arguments& arguments)
{
    return Submit({Request::Kind::ProcedureWithOutput, procedure, arguments}).Output;
}

Reply Connection::Submit(Request request)
{
    // After a failure the database may already have rolled back, and anything sent now would be saved on its own.
    if (m_transactionFailed)
        throw Error("An earlier step of this action failed, so nothing was saved.");

    for (QVariant& value : request.Values)
        Normalise(value);
    try {
        return Send(request);
    } catch (...) {
        // Outside a transaction this stays false, so one failed call doesn't block the next.
        m_transactionFailed = InTransaction();
        throw;
    }
}

} // namespace db
