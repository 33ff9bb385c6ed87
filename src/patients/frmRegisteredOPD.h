// The pick list of registered out-patients.
#pragma once

#include "patients/clsOutpatientSearch.h"

namespace patients {

// Opens with the text searched as a last name among the current registrations. Gives the admission number picked.
std::optional<QString> PickRegisteredOutpatient(QWidget* parent, const clsOutpatientSearch& visits,
                                                const QString& patientRecord);

} // namespace patients
