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
    // Reverses what still stands of each item among the units that the package line pays for: an item cancelled by
    // itself, returned, or not in the package when that was posted, is left out, and none is put back twice.
    void Reverse();
    // The reversal waits until no return of a stock item of the package is pending.
    std::optional<PendingItem> PendingReturn() const;

private:
    db::Rows Items() const;
    void Send(const db::Row& item, double quantity, double amount);

    db::Connection& m_db;
    Posting m_posting;
    QString m_packageCode;
};

} // namespace charging
