// A person's previous records: who they are, and their consultations at the hospital.
#pragma once

#include "registration/PatientMaster.h"

class QWidget;

namespace registration {

void ShowPreviousRecords(QWidget* parent, const PatientMaster& master, const QString& hospNum);

} // namespace registration
