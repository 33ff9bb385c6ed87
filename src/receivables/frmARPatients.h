// "Search Patient": the admissions or visits of one type to which late charges may be posted.
#pragma once

#include "core/Patient.h"

#include <optional>

class QWidget;

namespace core {
class Session;
}

namespace receivables {

// Opens searched by the text, as typed. Gives the admission number of the patient chosen, and nothing when the user
// closes it without choosing one.
std::optional<QString> SearchReceivablePatient(QWidget* parent, const core::Session& session, core::PatientType type,
                                               const QString& text);

} // namespace receivables
