// Makes everything sent during its life one action: saved by Commit, undone by any other way out.
#pragma once

#include "db/Connection.h"

namespace db {

// One that is begun inside another joins it: only the outermost commits, and a failure anywhere undoes all.
class Transaction
{
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace db
