/*
 * Reads from the databases what the rate functions take as arguments, and keeps none of it, so
 * each call asks again. ClassOf is the central path: it tells out-patient from in-patient by the
 * number, gets the room class, and then runs the one rate check that fits.
 */
#include "assessment/AssessmentStore.h"

#include "base/Numbers.h"
#include "charging/RateStore.h"
#include "core/Patient.h"
#include "hospital/clsPatientSearch.h"

namespace assessment {

QString AssessmentStore::Validate_RoomClassID(const QString& idNum, const QString& hospNum) const
{
    const QString number = idNum.trimmed();
    // These cases are answered without looking up an admission.
    if (number.isEmpty() || core::IsVisitNumber(number) || !base::IsDigits(hospNum))
        return "A";
    const auto admission = hospital::clsPatientSearch(m_db).ValidateAdmission(idNum);
    // An empty class matches no entry of the rate tables, so a service priced through them comes
    // to 0.
    return admission ? admission->RoomClassID : QString();
}

PatientClass AssessmentStore::ClassOf(const QString& idNum, const QString& hospNum) const
{
    const QString number = idNum.trimmed();
    PatientClass patient{.IsOutPatient = core::IsVisitNumber(number),
                         .RoomClass = Validate_RoomClassID(idNum, hospNum).trimmed()};
    const charging::RateStore rates(m_db);
    // Only one check runs, so IsEmergency and IsIntensiveCare are never both true.
    if (patient.IsOutPatient)
        patient.IsEmergency = rates.Check_IfERRate(number);
    else
        patient.IsIntensiveCare = rates.Check_IfICURate(number);
    return patient;
}

StatRates AssessmentStore::LoadStatRates() const
{
    const db::Row row = m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemo_settings").FirstOrNulls();
    // Filled by position, so this order must stay that of the members of StatRates.
    return {row.Number("HemoStatRate"), row.Number("MaxMarkupRate"), row.Number("StatAndWeekendRate"),
            row.Number("StatAndAfterFivePmRate")};
}

std::vector<QDate> AssessmentStore::FixedHolidays() const
{
    std::vector<QDate> days;
    for (const db::Row& holiday : m_db.Query("SELECT * FROM BUILD_FILE..tbCoHolidays WHERE isFixed = 1"))
        days.push_back(holiday.DateTime("HolidayDate").date());
    return days;
}

db::Rows AssessmentStore::LoadRevenueCodes() const
{
    // Each code comes back with " -" after it, as in "MD -", and does not equal the bare code.
    return m_db.Query(
        "SELECT CONCAT(RevenueID, ' -') AS RevenueID, Revenue AS RevenueName FROM BUILD_FILE..tbCoRevenueCode "
        "WHERE KidneyActive = 'Y' ORDER BY RevenueID");
}

} // namespace assessment
