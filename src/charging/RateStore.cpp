/*
 * Collects, in separate queries, the facts and rates from which the price tables choose. FactsOf
 * trims the admission number once and hands it to the individual checks. A query that finds
 * nothing yields a row of nulls instead of an error, so each reader has to give a sensible answer
 * for that case too.
 */
#include "charging/RateStore.h"

namespace charging {
namespace {

// The stations of intensive care, whose patients are priced at a service's ICU rate.
const QStringList IntensiveCareStations{"ICU", "NUR", "PICU", "NICU"};

} // namespace

PriceFacts RateStore::FactsOf(const core::Patient& patient) const
{
    const QString idNum = patient.IdNum.trimmed();
    // Read once, because both the account number and the markup come from this row.
    const db::Row account = Check_AccountNum(idNum);
    return {.IsInPatient = patient.IsInPatient(),
            .IsVisit = core::IsVisitNumber(idNum),
            .IsHMO = Check_IfPatientHMO(idNum),
            .IsICU = Check_IfICURate(idNum),
            .IsEmergency = Check_IfERRate(idNum),
            .RoomClass = GetRoomClass(idNum),
            .MainRoomClass = patient.RoomClassID.trimmed(),
            .AccountNum = account.Text("AccountNum"),
            .CompanyMarkup = account.Number("Mark")};
}

ServiceRates RateStore::RatesOf(const QString& department, const hospital::OtherRevenueRecord& service) const
{
    const db::Row row =
        m_db.Query("SELECT * FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = ? AND OtherRevenueID = ?",
                   {department, service.ResultCode})
            .FirstOrNulls();
    // The ordinary rates come with the service record; only the ICU and HMO rates are taken from
    // the row.
    ServiceRates rates{.Rate = service.Rates, .ICURate = row.Number("ICURate"), .HMOICURate = row.Number("HMOICURate")};
    for (size_t i = 0; i < rates.HMORate.size(); ++i)
        rates.HMORate[i] = row.Number(QString("HMORate") + QChar('A' + static_cast<int>(i)));
    return rates;
}

double RateStore::HemoStatRate() const
{
    return m_db.Query("SELECT * FROM HEMODIALYSIS..tbHemo_settings").FirstOrNulls().Number("HemoStatRate");
}

bool RateStore::GetIPDPriceFlag(const QString& idNum) const
{
    // ISNULL turns a missing answer of the function into 'N', so the flag is on only for an
    // explicit "Y".
    const db::Rows flag =
        m_db.Query("SELECT ISNULL(HEMODIALYSIS.dbo.fn_HemoIPDPrice(?), 'N') AS IPDPrice", {idNum.trimmed()});
    return flag.FirstOrNulls().Text(0) == "Y";
}

QString RateStore::GetRoomClass(const QString& idNum) const
{
    // The outer join keeps an admission whose room isn't found, and ISNULL then gives it class
    // "A". Without an admission there is no row at all, and the default passed to Text below takes
    // over.
    const db::Rows room = m_db.Query("SELECT ISNULL(B.RoomClassID, 'A') AS RoomClassID FROM PATIENT_DATA..tbPatient A "
                                     "LEFT OUTER JOIN BUILD_FILE..tbCoRoom B ON A.RoomID = B.RoomID WHERE A.IdNum = ?",
                                     {idNum});
    return room.FirstOrNulls().Text(0, core::OutPatientRoomClass).trimmed();
}

bool RateStore::Check_IfPatientHMO(const QString& idNum) const
{
    return m_db.Query("SELECT CLINICAL_AREA.dbo.fn_IsHMO(?) AS IsHmo", {idNum}).FirstOrNulls().Text(0) == "Y";
}

bool RateStore::Check_IfICURate(const QString& idNum) const
{
    // The inner join gives no row for a patient without a known room, who then doesn't count as
    // intensive care.
    const db::Rows station = m_db.Query("SELECT B.StationID FROM PATIENT_DATA..tbPatient A "
                                        "INNER JOIN BUILD_FILE..tbCoRoom B ON A.RoomID = B.RoomID WHERE A.IdNum = ?",
                                        {idNum});
    // The station has to equal a listed code exactly, case included.
    return IntensiveCareStations.contains(station.FirstOrNulls().Text(0));
}

bool RateStore::Check_IfERRate(const QString& idNum) const
{
    // A null and an empty emergency number both count as 'N'.
    const db::Rows visit = m_db.Query("SELECT CASE WHEN ISNULL(ERNum, '') <> '' THEN 'Y' ELSE 'N' END AS ERNum "
                                      "FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?",
                                      {idNum});
    return visit.FirstOrNulls().Text(0) == "Y";
}

db::Row RateStore::Check_AccountNum(const QString& idNum) const
{
    // Only records without a discharge date count. The in-patient half takes the company's
    // MarkupIn and the out-patient half its MarkupOut, 0 when the account has no company. The
    // number is bound twice, once for each half, and the first row found is used.
    const db::Rows open = m_db.Query(
        "SELECT A.IdNum, A.AccountNum, ISNULL(B.MarkupIn, 0) AS Mark FROM PATIENT_DATA..tbPatient A "
        "LEFT JOIN BUILD_FILE..tbCoCompany B ON A.AccountNum = B.AccountNum WHERE A.IdNum = ? AND DcrDate IS NULL "
        "UNION ALL "
        "SELECT A.IdNum, A.AccountNum, ISNULL(B.MarkupOut, 0) AS Mark FROM PATIENT_DATA..tbOutPatient A "
        "LEFT JOIN BUILD_FILE..tbCoCompany B ON A.AccountNum = B.AccountNum WHERE A.IdNum = ? AND DcrDate IS NULL",
        {idNum, idNum});
    return open.FirstOrNulls();
}

} // namespace charging
