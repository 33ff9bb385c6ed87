// Saves an assessment: its number, every line with its audit row, the remarks and the counters, as one transaction.
#pragma once

#include "assessment/AssessmentLine.h"
#include "charging/ChargeSlip.h"
#include "core/Session.h"

namespace assessment {

struct Assessment
{
    core::Patient Patient;
    charging::Doctor RequestingDoctor;
    std::vector<AssessmentLine> Lines;
    QString Remarks = {};
    QString PackageCode = {}; // of the package taken into this assessment; empty when none
};

// What a save records besides the lines.
enum class Finish { ShowNumber, Print };

class AssessmentPoster
{
public:
    explicit AssessmentPoster(const core::Session& session) : m_session(session), m_db(session.Db()) {}

    // All or nothing. Returns the assessment's number.
    QString Save(const Assessment& assessment, const QString& userId, Finish finish);

private:
    QString DrawAssessmentNumber();

    const core::Session& m_session;
    db::Connection& m_db;
};

} // namespace assessment
