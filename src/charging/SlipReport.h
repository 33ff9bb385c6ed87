// Shows a posted charge slip in the report viewer.
#pragma once

#include <QString>

class QWidget;

namespace core {
class Session;
}

namespace charging {

// Whether the slip says "ORIGINAL COPY" or "REPRINT COPY" on it.
enum class CopyLabel { Shown, Omitted };

void PrintSlip(QWidget* parent, core::Session& session, const QString& slip, const QString& idNum, CopyLabel label);
void ReprintSlip(QWidget* parent, core::Session& session, const QString& slip, const QString& idNum, CopyLabel label);

} // namespace charging
