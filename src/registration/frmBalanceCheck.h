// The dialog that stops the registration of a patient with an unpaid bill until somebody answers for it.
#pragma once

#include <QString>

class QWidget;

namespace core {
class Session;
}

namespace registration {

// True when a validated user has allowed the registration, which is then on record.
bool AllowDespiteBalance(QWidget* parent, core::Session& session, const QString& hospNum);

} // namespace registration
