// Posts, or reverses, the items of a hemodialysis package that is charged as one line, as the package is defined now.
#pragma once

#include "charging/Posting.h"
#include "core/Session.h"

namespace charging {

// An item of the package on its slip that a return still pending claims.
struct PendingItem
{
    QString Description;
    hospital::StandingItem Standing;
};

// Both belong inside the transaction of the package's own line. The items go under the signed-in employee.
class PackageItems
{
public:
    PackageItems(const core::Session& session, Posting posting, QString packageCode);

    void Post();
    // Leaves out an item that has already been cancelled by itself, or was not in the package when that was posted,
    // and puts back into stock no more of an item than still stands on the slip.
    void Reverse();
    // The reversal waits until no return of a stock item of the package is pending.
    std::optional<PendingItem> PendingReturn() const;

private:
    db::Rows Items() const;
    bool IsCancelled(const db::Row& item) const;
    void Send(const db::Row& item, double quantity, double amount);

    db::Connection& m_db;
    Posting m_posting;
    QString m_packageCode;
};

} // namespace charging
