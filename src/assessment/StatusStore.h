// The saved assessments as the status list shows them, and their revoking.
#pragma once

#include "core/Session.h"

namespace assessment {

// The status list's columns, by position.
namespace status_column {
enum : int { Key, Patient, AssessedOn, Doctor, Number, Amount, Status, RevokeArgument, IdNum };
}

inline constexpr char Revoked[] = "REVOKED";

// A receipt number begins so once the cashier has processed the assessment.
inline bool IsPaid(const QString& status)
{
    return status.startsWith("OR");
}

class StatusStore
{
public:
    explicit StatusStore(const core::Session& session) : m_session(session) {}

    db::Rows LoadAssessmentStatus(const QString& lastName, bool showPrevious) const;

    enum class Revoke { Done, WasPaid, WasRevoked };

    // The revoke and its audit row, as one. An assessment paid or revoked meanwhile stays as it is.
    Revoke RevokeAssessment(const db::Row& assessment, const QString& userId);
    void AuditReprint(const QString& number);

private:
    const core::Session& m_session;
};

} // namespace assessment
