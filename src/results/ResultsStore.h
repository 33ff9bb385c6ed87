// Reads a patient's results, department by department, for the chart's result tabs.
#pragma once

#include "core/ChartPatient.h"
#include "db/Connection.h"
#include "results/ReadingProfiles.h"

namespace results {

class ResultsStore
{
public:
    explicit ResultsStore(db::Connection& db) : m_db(db) {}

    // By the hospital number or the admission, as the profile says.
    db::Rows Readings(const ReadingProfile& profile, const core::ChartPatient& patient) const;
    db::Rows HeartStation(const QString& idNum) const;
    db::Rows Rehabilitation(const QString& idNum) const;

private:
    db::Connection& m_db;
};

} // namespace results
