// The form of a supply or medicine request, printed when it is saved and again from the list of requests.
#pragma once

#include "core/Session.h"
#include "supplies/RequestProfile.h"

class QWidget;

namespace supplies {

// Prints a request's form over the given window.
void PrintRequestForm(QWidget* parent, core::Session& session, const RequestProfile& profile, const QString& idNum,
                      const QString& requestNum, const QString& caption);

} // namespace supplies
