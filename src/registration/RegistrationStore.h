// Saves and revokes registrations, each as one transaction.
#pragma once

#include "base/Notice.h"
#include "core/UserLog.h"
#include "registration/Registration.h"

namespace registration {

// Save and Revoke answer why they refused, having written nothing.
class RegistrationStore
{
public:
    explicit RegistrationStore(const core::Session& session);

    // Somebody on file has the same last name, first name and age.
    bool HasSimilarRecords(const Entries& entries) const;
    bool IsRegistered(const Numbers& numbers) const;
    [[nodiscard]] std::optional<base::Notice> SaveRegistration(const Registration& opened, const Entries& entries,
                                                               const QString& userId);

    [[nodiscard]] std::optional<base::Notice> CheckRevoke(const Numbers& numbers) const;
    [[nodiscard]] std::optional<base::Notice> Revoke(const Numbers& numbers, const QString& userName);

private:
    std::optional<base::Notice> Draw(Numbers& numbers);
    void Write(const Registration& opened, const Numbers& drawn, const Entries& entries, const QString& userId);

    db::Connection& m_db;
    core::UserLog m_log;
};

} // namespace registration
