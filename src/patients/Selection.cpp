/*
 * Puts the patient into the session at once and, where AllowRegisterPatient is on, selects them a
 * second time with their status filled in.
 */
#include "patients/Selection.h"

#include "patients/PatientStore.h"

namespace patients {

void SelectPatient(core::Session& session, core::Patient patient, From list)
{
    if (list == From::RegisteredList)
        session.SelectListedPatient(patient);
    else
        session.SelectPatient(patient);

    if (session.Kidney().AllowRegisterPatient) {
        patient.Status = PatientStore(session.Db()).StatusOf(patient.HospNum);
        session.SelectPatient(patient);
    }
}

} // namespace patients
