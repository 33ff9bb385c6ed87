// The free notes of a patient's hemodialysis certificate: one text for each hospital number, kept for the next time.
#pragma once

#include "db/Connection.h"

#include <optional>

namespace reports {

class CertificateNotes
{
public:
    explicit CertificateNotes(db::Connection& db) : m_db(db) {}

    // Nothing when none are stored; stored null notes read as empty.
    std::optional<QString> Read(const QString& hospNum) const;
    // Empty notes are stored like any other.
    void Store(const QString& hospNum, const QString& notes);

private:
    db::Connection& m_db;
};

} // namespace reports
