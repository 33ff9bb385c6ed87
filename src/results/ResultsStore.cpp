/*
 * Makes one procedure call for each read and returns its rows unchanged; the single argument is a
 * hospital number or an admission number.
 */
#include "results/ResultsStore.h"

namespace results {

db::Rows ResultsStore::Readings(const ReadingProfile& profile, const core::ChartPatient& patient) const
{
    return m_db.Call(profile.Procedure, {profile.ByHospNum ? patient.HospNum : patient.IdNum});
}

db::Rows ResultsStore::HeartStation(const QString& idNum) const
{
    return m_db.Call("STATION..Nurse_GetHrt", {idNum});
}

db::Rows ResultsStore::Rehabilitation(const QString& idNum) const
{
    return m_db.Call("STATION..Nurse_GetPT", {idNum});
}

} // namespace results
