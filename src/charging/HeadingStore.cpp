/*
 * Answers each question with at most one query or procedure call and keeps no result. The
 * connection is held by reference and must outlive the store.
 */
#include "charging/HeadingStore.h"

namespace charging {

Doctor HeadingStore::DefaultDoctor(const core::Patient& patient) const
{
    const auto row = m_db.Call("HEMODIALYSIS..spHemo_GetDoctor", {patient.IdNum}).First();
    if (!row)
        return {};
    // A null name stays empty, or the title alone would stand as a name.
    return {row->Text(patient.Type == core::PatientType::Out ? "DoctorID1" : "attendingdr1"),
            row->IsNull("Doctor") ? QString() : "Dr. " + row->Text("Doctor")};
}

QString HeadingStore::LoadPatientRoom(const core::Patient& patient) const
{
    // Other numbers need no query. An in-patient without a record also keeps the room passed in.
    if (!core::IsInPatientNumber(patient.IdNum))
        return patient.RoomID;
    const auto row = m_db.Query("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IdNum = ?", {patient.IdNum}).First();
    return row ? row->Text(0) : patient.RoomID;
}

bool HeadingStore::CheckSeniorCitizen(const QString& hospNum) const
{
    const db::Rows person = m_db.Query("SELECT * FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum});
    return person.FirstOrNulls().Flag("SeniorCitizen");
}

db::Rows HeadingStore::LoadChargingCodes() const
{
    return m_db.Call("HEMODIALYSIS..spKidney_ChargingCodes");
}

} // namespace charging
