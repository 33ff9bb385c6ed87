// The list of discharge notices, and the main window's command that leads from it to the clearance.
#pragma once

class QWidget;
namespace core {
class Session;
}

namespace patients {

class Assistant;

// Lets the user pick a notice and clear it; then the assistant says so if any remain.
void RunDischargeNoticeCommand(QWidget* parent, const core::Session& session, Assistant& assistant);

} // namespace patients
