// "List of Receivable Charges": the late charges of the patient of "Receivable Entry", cancelled one by one.
#pragma once

#include "core/Patient.h"

class QWidget;

namespace core {
class Session;
}

namespace receivables {

// The patient as "Receivable Entry" holds them, with the patient type chosen there.
struct ListedPatient
{
    core::Patient Patient;
    core::PatientType ChosenType = core::PatientType::Out;
};

void ShowListReceivable(QWidget* parent, core::Session& session, const ListedPatient& patient);

} // namespace receivables
