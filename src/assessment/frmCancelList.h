// The dialog "Search Request to Cancel": finds a charge request by the patient or the slip, and answers its number.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace core {
class Session;
}

namespace assessment {

// Nothing when the user closes it without a choice.
std::optional<QString> PickRequestToCancel(QWidget* parent, const core::Session& session);

} // namespace assessment
