// How a list puts a patient into the main window's box.
#pragma once

#include "core/Session.h"

namespace patients {

enum class From { RegisteredList, SearchingWindow };

// The box changes first and the status is looked up after, so that a failure can't leave the last patient in the box
// while the list shows another.
void SelectPatient(core::Session& session, core::Patient patient, From list);

} // namespace patients
