// What the assessment's line entry reads from the databases: the patient's class, the stat rates and the holidays.
#pragma once

#include "assessment/AssessmentRates.h"
#include "db/Connection.h"

namespace assessment {

class AssessmentStore
{
public:
    explicit AssessmentStore(db::Connection& db) : m_db(db) {}

    // "A" for an out-patient or when nothing is known, empty for an in-patient admission that is not found.
    QString Validate_RoomClassID(const QString& idNum, const QString& hospNum) const;
    PatientClass ClassOf(const QString& idNum, const QString& hospNum) const;

    StatRates LoadStatRates() const;
    // The month and day of each holiday that falls on the same day every year.
    std::vector<QDate> FixedHolidays() const;
    // The departments offered by the unit, with their names.
    db::Rows LoadRevenueCodes() const;

private:
    db::Connection& m_db;
};

} // namespace assessment
