/*
 * Shows a modal notice of a recorded death, which the close button ends.
 */
#include "registration/frmMessage.h"

#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_frmMessage.h"

#include <QStyle>

namespace registration {

void ShowDeceasedNotice(QWidget* parent, const PersonName& name)
{
    ui::Dialog dialog(parent);
    Ui::frmMessage form;
    form.setupUi(&dialog);
    dialog.IgnoreEscape();
    form.imgNotice->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48));
    // Only the initial of the middle name is shown: Cruz, Ana, Bella gives "Cruz , Ana B".
    form.lblPatientName->setText(name.Last + " , " + name.First + ' ' + name.Middle.left(1));
    ui::OnClick(form.cmdClose, [&] { dialog.accept(); });
    dialog.exec();
}

} // namespace registration
