/*
 * Runs a modal password dialog that closes as accepted only when the rights store recognises the
 * password. A wrong one keeps it open with the text selected for retyping; closing it any other
 * way returns false.
 */
#include "core/frmDeletePassword.h"

#include "core/Session.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmDeletePassword.h"

namespace core {

bool AskSupervisorPassword(QWidget* parent, const Session& session)
{
    ui::Dialog dialog(parent);
    Ui::frmDeletePassword form;
    form.setupUi(&dialog);
    // Capturing the local dialog and form by reference works because exec returns before they go
    // out of scope.
    ui::OnClick(form.cmdEnter, [&] {
        if (RightsStore(session.Db()).IsSupervisorPassword(form.txtPassword->text()))
            return dialog.accept();
        ui::Show(&dialog, base::Information("Password not valid!"));
        form.txtPassword->setFocus();
        form.txtPassword->selectAll();
    });
    return dialog.exec() == QDialog::Accepted;
}

} // namespace core
