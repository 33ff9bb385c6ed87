/*
 * Checks a new vital sign reading, stores it and reads the history of earlier ones.
 */
#include "chart/VitalSigns.h"

#include "core/Settings.h"
#include "db/Transaction.h"
#include "hospital/NurseActivity.h"

namespace chart {

// Tests for empty texts and no more; the format and range of the values are not looked at.
std::optional<base::Notice> CheckReading(const VitalSignReading& reading)
{
    if (reading.Temperature.isEmpty() || reading.BloodPressure.isEmpty())
        return base::Notice{"Can't Save Incomplete Vital Signs"};
    return std::nullopt;
}

db::Rows VitalSignsStore::History(const QString& idNum) const
{
    return hospital::clsRequest(m_db).GetRequests(idNum, hospital::request_kind::VitalSigns);
}

// The procedure takes the pulse before the respiratory rate, the reverse of the struct's order.
void VitalSignsStore::Save(const QString& idNum, const VitalSignReading& reading, const QString& employeeCode)
{
    db::Transaction transaction(m_db);
    m_db.Call("STATION..Nurse_UpdateVitalSigns",
              {idNum.trimmed(), core::GetServerDate(m_db), reading.BloodPressure, reading.Temperature,
               reading.PulseRate, reading.RespiratoryRate, employeeCode});
    transaction.Commit();
}

} // namespace chart
