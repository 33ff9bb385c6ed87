// Saves a supply or medicine request: each complete line to the department that fills it, under one request number
// while the unit prints request forms, with an audit row for each line, all in one transaction.
#pragma once

#include "core/ChartPatient.h"
#include "core/Session.h"
#include "supplies/RequestAccount.h"
#include "supplies/RequestLines.h"

namespace supplies {

class RequestStore
{
public:
    explicit RequestStore(const core::Session& session) : m_session(session), m_db(session.Db()) {}

    // All or nothing. Returns the request number, or an empty text while the unit prints no request forms.
    QString Save(const core::ChartPatient& patient, const RequestLines& lines, const QString& userId);

    // Billing's answers to the request menu, for the patient and the department that fills the request.
    RequestBilling ReadBilling(const core::ChartPatient& patient, RequestKind kind) const;

    // The requests of an admission that have a number, one row each: request number, date, patient, hospital
    // number, admission number and doctor.
    db::Rows LoadRequests(const QString& idNum, const QString& department) const;

private:
    QString GetPatientType(const QString& idNum) const;
    QString GetDoctorID(const QString& idNum) const;

    const core::Session& m_session;
    db::Connection& m_db;
};

} // namespace supplies
