#include "db/Transaction.h"

namespace db {

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    if (!m_connection.InTransaction())
        m_connection.Submit({Request::Kind::Begin});
    ++m_connection.m_transactionDepth;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    m_connection.m_transactionFailed = --m_connection.m_transactionDepth > 0;
    if (m_connection.InTransaction())
        return;
    try {
        m_connection.Send({Request::Kind::Rollback});
    } catch (const std::exception& failure) {
        // The failure that brought us here is the one to show. A database undoes what a lost connection left open.
        qWarning("Rollback failed: %s", failure.what());
    }
}

void Transaction::Commit()
{
    if (!m_open)
        return;
    if (m_connection.m_transactionDepth == 1)
        m_connection.Submit({Request::Kind::Commit});
    --m_connection.m_transactionDepth;
    m_open = false;
}

} // namespace db
