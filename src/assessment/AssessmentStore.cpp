#include "assessment/AssessmentStore.h"

#include "assessment/AssessmentLine.h"
#include "base/Numbers.h"
#include "core/Patient.h"
#include "hospital/clsPatientSearch.h"

namespace assessment {

bool AssessmentStore::Check_IfERRate(const QString& idNum) const
{
    return m_db.Query("SELECT CASE WHEN ISNULL(ERNUM, '') <> '' THEN 'Y' ELSE 'N' END AS ERNUM "
                      "FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
                      {idNum})
               .FirstOrNulls()
               .Text("ERNUM") == Yes;
}

bool AssessmentStore::Check_IfICURate(const QString& idNum) const
{
    const QString station = m_db.Query("SELECT B.StationID FROM PATIENT_DATA..tbPatient A "
                                       "INNER JOIN BUILD_FILE..TbCoRoom B ON A.RoomID = B.RoomID WHERE A.IdNum = ?",
                                       {idNum})
                                .FirstOrNulls()
                                .Text("StationID");
    return QStringList{"ICU", "NUR", "PICU", "NICU"}.contains(station);
}

QString AssessmentStore::Validate_RoomClassID(const QString& idNum, const QString& hospNum) const
{
    const QString number = idNum.trimmed();
    if (number.isEmpty() || core::IsVisitNumber(number) || !base::IsDigits(hospNum))
        return "A";
    const auto admission = hospital::clsPatientSearch(m_db).ValidateAdmission(idNum);
    return admission ? admission->RoomClassID : QString();
}

PatientClass AssessmentStore::ClassOf(const QString& idNum, const QString& hospNum) const
{
    const QString number = idNum.trimmed();
    PatientClass patient{.IsOutPatient = core::IsVisitNumber(number),
                         .RoomClass = Validate_RoomClassID(idNum, hospNum).trimmed()};
    if (patient.IsOutPatient)
        patient.IsEmergency = Check_IfERRate(number);
    else
        patient.IsIntensiveCare = Check_IfICURate(number);
    return patient;
}

StatRates AssessmentStore::LoadStatRates() const
{
    const db::Row row = m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemo_settings").FirstOrNulls();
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
    return m_db.Query(
        "SELECT CONCAT(RevenueID, ' -') AS RevenueID, Revenue AS RevenueName FROM BUILD_FILE..tbCoRevenueCode "
        "WHERE KidneyActive = 'Y' ORDER BY RevenueID");
}

} // namespace assessment
