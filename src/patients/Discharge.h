// The discharge of a patient from the unit: what it records, who may be discharged, and its statements.
#pragma once

#include "base/Notice.h"
#include "core/Session.h"

namespace patients {

struct Discharge
{
    QDateTime Moment;
    QString ResultID = {};
    QString DispositionID = {};
    QString HowDischarged = {}; // "1" to "6", or empty
    QString Remarks = {};
    QString TransferID = {};
    QDateTime Death = {}; // invalid unless the patient died
};

// The registered list discharges only out-patients whose account billing has closed.
std::optional<base::Notice> RefuseDischargeFromList(const core::Patient& patient);

// For the name of a result or of a disposition.
bool MeansDeath(const QString& name);

class DischargeStore
{
public:
    explicit DischargeStore(const core::Session& session) : m_session(session), m_db(session.Db()) {}

    // Invalid when the admission is not on file.
    QDateTime LoadAdmissionDate(const QString& idNum) const;
    // Both give the identifier, then the name.
    db::Rows LoadResults() const;
    db::Rows LoadDisposition() const;
    bool HasPendingRequest(const QString& idNum) const;

    // One transaction. Throws when the patient has no registration left to discharge.
    void Save(const core::Patient& patient, const Discharge& discharge, const QString& userId);

private:
    const core::Session& m_session;
    db::Connection& m_db;
};

} // namespace patients
