// The nurse-activity records that the chart and its requests and results read: requests and vital signs of an
// admission, the confinements of a person, and what was given and found during one confinement.
#pragma once

#include "db/Connection.h"

namespace hospital {

// Request kinds, one character each, as the request log and the vital signs ask for them.
namespace request_kind {
inline constexpr char Processed[] = "1"; // processed, with no result yet
inline constexpr char Pending[] = "2";
inline constexpr char WithResult[] = "3";
inline constexpr char VitalSigns[] = "4";
} // namespace request_kind

// Result kinds of a confinement.
namespace result_kind {
inline constexpr char Medications[] = "1";
inline constexpr char Xray[] = "2";
inline constexpr char Ultrasound[] = "3";
inline constexpr char CTScan[] = "4";
} // namespace result_kind

class clsRequest
{
public:
    explicit clsRequest(db::Connection& db) : m_db(db) {}

    // The rows of one kind for an admission or visit. A kind that is not known answers a failure.
    db::Rows GetRequests(const QString& idNum, const QString& kind) const;

private:
    db::Connection& m_db;
};

class clsConfinement
{
public:
    explicit clsConfinement(db::Connection& db) : m_db(db) {}

    // Every admission and visit of the person: "Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room".
    db::Rows GetConfinementPeriod(const QString& hospNum) const;

private:
    db::Connection& m_db;
};

class clsConfinementResults
{
public:
    explicit clsConfinementResults(db::Connection& db) : m_db(db) {}

    // Medications: TransDate, "Drug Name", Dosage, Quantity. The examinations: Examination, "Exam. Date",
    // INTERPRETATION (rich text).
    db::Rows GetConfinementResults(const QString& idNum, const QString& kind) const;

private:
    db::Connection& m_db;
};

} // namespace hospital
