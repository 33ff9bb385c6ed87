// Posts, or reverses, the items of a hemodialysis package that is charged as one line, as the package is defined now.
#pragma once

#include "charging/Posting.h"
#include "core/Session.h"

namespace charging {

// Both belong inside the transaction of the package's own line. The items go under the signed-in employee.
class PackageItems
{
public:
    PackageItems(const core::Session& session, Posting posting, QString packageCode);

    void Post();
    // Leaves out an item that has already been cancelled by itself, or was not in the package when that was posted.
    void Reverse();

private:
    db::Rows Items() const;
    bool IsCancelled(const db::Row& item) const;
    void Send(const db::Row& item, int sign);

    db::Connection& m_db;
    Posting m_posting;
    QString m_packageCode;
};

} // namespace charging
