/*
 * Looks up a patient's admission, out-patient visit or cash visit and returns a copy completed
 * with dates and room. Only an admission brings its own room; both kinds of visit get the fixed
 * out-patient room and class. The patient passed in is never changed, so a caller can try another
 * lookup after an empty result.
 */
#include "patients/Whereabouts.h"

#include "base/Dates.h"
#include "hospital/clsPatientSearch.h"

namespace patients {
namespace {

// Takes the patient by value and overwrites both dates, whatever they held before.
core::Patient WithDates(core::Patient patient, const QDateTime& admitted, const QDateTime& discharged)
{
    patient.AdmissionDate = base::FormatDateTime(admitted);
    patient.DischargeDate = base::FormatDateTime(discharged);
    return patient;
}

} // namespace

core::Patient InOutPatientRoom(core::Patient patient)
{
    patient.RoomID = core::OutPatientRoom;
    patient.RoomClassID = core::OutPatientRoomClass;
    return patient;
}

std::optional<core::Patient> WithAdmission(db::Connection& db, const core::Patient& patient)
{
    const auto admission = hospital::clsPatientSearch(db).ValidateAdmission(patient.IdNum);
    if (!admission)
        return std::nullopt;
    core::Patient admitted = WithDates(patient, admission->AdmissionDate, admission->DischargeDate);
    admitted.RoomID = admission->RoomID;
    admitted.RoomClassID = admission->RoomClassID;
    return admitted;
}

// Unlike an admission, the visit is looked up by the admission number and the hospital number
// together.
std::optional<core::Patient> WithOutPatientVisit(db::Connection& db, const core::Patient& patient)
{
    const auto visit = hospital::clsPatientSearch(db).OpenOutPatient(patient.IdNum, patient.HospNum);
    if (!visit)
        return std::nullopt;
    return InOutPatientRoom(WithDates(patient, visit->AdmissionDate, visit->DischargeDate));
}

// Searches by hospital number alone; the result keeps the IdNum that the caller passed in.
std::optional<core::Patient> WithCashVisit(db::Connection& db, const core::Patient& patient)
{
    const auto visit = db.Call("HEMODIALYSIS..sp_Get_CashInfo", {patient.HospNum}).First();
    if (!visit)
        return std::nullopt;
    // The discharge date is passed as an invalid one, which replaces any earlier discharge date of
    // the patient.
    return InOutPatientRoom(WithDates(patient, visit->DateTime("AdmDate"), {}));
}

} // namespace patients
