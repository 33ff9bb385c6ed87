/*
 * Shows the saved slip's number in a modal dialog, and returns to the caller once the user has
 * closed it.
 */
#include "charging/frmChargeSlipNo.h"

#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_frmChargeSlipNo.h"

namespace charging {

void ShowChargeSlipNo(QWidget* parent, const QString& chargeSlip)
{
    ui::Dialog dialog(parent);
    Ui::frmChargeSlipNo form{};
    form.setupUi(&dialog);
    form.lblChargeSlip->setText(chargeSlip);
    ui::OnClick(form.cmdOk, [&dialog] { dialog.accept(); });
    dialog.exec();
}

} // namespace charging
