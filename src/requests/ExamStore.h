// What the request tab reads: the exam lists, prices, specimens, billing's answers, the patient's room and type.
#pragma once

#include "core/ChartPatient.h"
#include "db/Connection.h"
#include "requests/OrderChecks.h"

namespace requests {

// The exam views of the nursing stations, sent by their bare names.
namespace view {
inline constexpr char Laboratory[] = "STATION..LaboratoryExams";
inline constexpr char Xray[] = "STATION..XrayExams";
inline constexpr char Ultrasound[] = "STATION..UltraExams";
inline constexpr char Others[] = "STATION..OtherExams";
inline constexpr char PT[] = "STATION..PTExams";
inline constexpr char CT[] = "STATION..CTExams";
inline constexpr char RTS[] = "STATION..RTSExams";
inline constexpr char Audio[] = "STATION..AudioExams";
inline constexpr char HS[] = "STATION..HSExams";
inline constexpr char Nuclear[] = "STATION..NuclearExams";
} // namespace view

struct RoomNow
{
    QString RoomID;
    QString StationID;
};

class ExamStore
{
public:
    explicit ExamStore(db::Connection& db) : m_db(db) {}

    db::Rows LoadView(const char* view) const;
    // The admission or visit as billing has it now.
    std::optional<hospital::Visit> ReadVisit(const core::ChartPatient& patient) const;
    // What an order of the department asks of billing (empty: the account alone); from a short list, an
    // admission's clearance for the list is asked too.
    BillingAnswers ReadBilling(const core::ChartPatient& patient, const QString& department, bool isFromList) const;
    // Nothing when the exam has no price for the letter.
    std::optional<double> GetExamAmount(const QString& department, const QString& roomClass, const QString& code) const;
    // Credit's clearance of the admission for MRI or, when not, the center for women; an empty flag is not
    // cleared. Nothing without billing's row.
    std::optional<bool> ImagingClearance(bool isMri, const QString& idNum) const;
    std::optional<CashBasis> OtherDepartmentCashBasis(const QString& idNum, const QString& department) const;
    // Where the admission is now, when it is not the room that the chart shows.
    std::optional<RoomNow> CheckPatientRoom(const QString& idNum, const QString& hospNum, const QString& room) const;
    // The unit's patient type of the admission, or empty.
    QString GetPatientType(const QString& idNum) const;
    // The specimens a laboratory exam can be taken from: Code and Description.
    db::Rows Specimens(const QString& examID) const;

private:
    db::Connection& m_db;
};

} // namespace requests
