// Shows the number of a slip just saved, large enough to copy from across the counter.
#pragma once

#include <QString>

class QWidget;

namespace charging {

void ShowChargeSlipNo(QWidget* parent, const QString& chargeSlip);

} // namespace charging
