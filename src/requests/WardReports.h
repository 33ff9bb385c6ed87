// The ward's reports of the request log: each procedure fills the rows that its report then reads.
#pragma once

#include "db/Connection.h"

#include <QDate>

namespace requests {

class WardReports
{
public:
    explicit WardReports(db::Connection& db) : m_db(db) {}

    void FillDietList() const;
    // The unit's station on that day.
    void FillCensus(QDate day) const;
    void FillDischarges(QDate day) const;
    // The requests of one admission or visit.
    void FillRequestStatus(const QString& idNum) const;

private:
    db::Connection& m_db;
};

} // namespace requests
