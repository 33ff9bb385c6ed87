// The nurse-activity results of an admission, by kind, as the chart's tabs ask for them.
#pragma once

#include "db/Connection.h"

namespace results {

// The kinds that the results are asked for by.
inline const QString LaboratoryResults = "4";

class clsResults
{
public:
    explicit clsResults(db::Connection& db) : m_db(db) {}

    // Kind "4": the laboratory's results, one row for each test, with RequestNum, ResultDate, LabExamID, LabExam,
    // SectionName and Reference. An admission without results gives no rows.
    db::Rows GetResults(const QString& idNum, const QString& kind) const;

private:
    db::Connection& m_db;
};

} // namespace results
