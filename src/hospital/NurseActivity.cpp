/*
 * Reads an admission's or a person's records through stored procedures and hands the rows back
 * unchanged. Where a kind chooses the records, the method passes a table of sources to Read, which
 * makes one call for the matching entry. The number is trimmed on every path, the kind on none.
 */
#include "hospital/NurseActivity.h"

#include "db/Error.h"

namespace hospital {
namespace {

// What each kind reads: a procedure, given the number and then any further arguments.
struct Source
{
    const char* Kind;
    const char* Procedure;
    db::Arguments Further = {};
};

db::Rows Read(db::Connection& db, std::initializer_list<Source> sources, const QString& number, const QString& kind)
{
    for (const Source& source : sources) {
        if (kind == source.Kind)
            return db.Call(source.Procedure, db::Arguments{number.trimmed()} + source.Further);
    }
    // Reached before any call to the database, so an unknown kind costs no round trip.
    throw db::Error(QString("There is no record of kind %1.").arg(kind));
}

} // namespace

db::Rows clsRequest::GetRequests(const QString& idNum, const QString& kind) const
{
    // Three kinds share one procedure and pass themselves on as its second argument: kind "2" for
    // " 1001 " sends "1001", "2". Vital signs send the number alone.
    return Read(m_db,
                {{request_kind::Processed, "STATION..Client_GetRequests", {request_kind::Processed}},
                 {request_kind::Pending, "STATION..Client_GetRequests", {request_kind::Pending}},
                 {request_kind::WithResult, "STATION..Client_GetRequests", {request_kind::WithResult}},
                 {request_kind::VitalSigns, "STATION..Client_GetVitalSigns"}},
                idNum, kind);
}

db::Rows clsConfinement::GetConfinementPeriod(const QString& hospNum) const
{
    return m_db.Call("PATIENT_DATA..Client_GetConfinementPeriods", {hospNum.trimmed()});
}

db::Rows clsConfinementResults::GetConfinementResults(const QString& idNum, const QString& kind) const
{
    // The kinds here are numbered apart from those of requests: "2" is an X-ray, not a pending
    // request. The examinations differ only in the second argument.
    return Read(m_db,
                {{result_kind::Medications, "STATION..Client_GetConfinementMedications"},
                 {result_kind::Xray, "RADIOLOGY..Client_GetConfinementExams", {"XR"}},
                 {result_kind::Ultrasound, "RADIOLOGY..Client_GetConfinementExams", {"UL"}},
                 {result_kind::CTScan, "RADIOLOGY..Client_GetConfinementExams", {"CT"}}},
                idNum, kind);
}

} // namespace hospital
