// The vital signs that the nurse takes on the chart: the history of an admission or visit, and one new reading.
#pragma once

#include "base/Notice.h"
#include "db/Connection.h"

namespace chart {

struct VitalSignReading
{
    QString BloodPressure;
    QString Temperature;
    QString RespiratoryRate;
    QString PulseRate;
};

// Blood pressure and temperature are needed; the rates may be left empty.
std::optional<base::Notice> CheckReading(const VitalSignReading& reading);

// What the rate boxes take.
inline constexpr char RateCharacters[] = "1234567890. ";

class VitalSignsStore
{
public:
    explicit VitalSignsStore(db::Connection& db) : m_db(db) {}

    // "DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Encoder", oldest first.
    db::Rows History(const QString& idNum) const;
    // Stamped with the server's clock at the save.
    void Save(const QString& idNum, const VitalSignReading& reading, const QString& employeeCode);

private:
    db::Connection& m_db;
};

} // namespace chart
