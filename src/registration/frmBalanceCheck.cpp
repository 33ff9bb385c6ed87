/*
 * Asks whether a patient who still has a balance may register all the same, and answers true once
 * a user has confirmed and signed in.
 */
#include "registration/frmBalanceCheck.h"

#include "core/Reports.h"
#include "core/Session.h"
#include "core/frmUserValidation.h"
#include "registration/PatientMaster.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui_frmBalanceCheck.h"

namespace registration {

bool AllowDespiteBalance(QWidget* parent, core::Session& session, const QString& hospNum)
{
    PatientMaster master(session.Db());
    const NameAndAddress patient = master.GetNameAndAddress(hospNum);

    ui::Dialog dialog(parent);
    Ui::frmBalanceCheck form;
    form.setupUi(&dialog);
    // Leaving the question has to be a deliberate choice, not a stray key.
    dialog.IgnoreEscape();
    form.lblPatientname->setText(patient.Name);
    // The focus starts on the button that refuses.
    form.Command2->setFocus();

    ui::OnClick(form.Command1, [&] {
        if (!ui::Confirm(&dialog, base::Question("Are you sure you want to allowed this patient to Register?")))
            return;
        // Without a valid sign-in nothing is recorded and the dialog stays open for another
        // choice.
        if (const auto user = core::ValidateUser(&dialog, session)) {
            master.RecordAdmitWithBalance(hospNum, user->UserID);
            dialog.accept();
        }
    });
    ui::OnClick(form.Command2, [&] { dialog.reject(); });
    ui::OnClick(form.Command3, [&] {
        // The report opens over the dialog and decides nothing; the question still waits for its
        // answer afterwards.
        core::ShowReport(
            &dialog, session,
            {.How = core::Opener::OpenMainFinancialReport,
             .Template = "ConfinementBalances.rpt",
             .Values = {patient.Name, patient.Address, "false", session.Hospital().HospitalAddress, hospNum, ""},
             .Caption = "Balance Check Report"});
    });
    return dialog.exec() == QDialog::Accepted;
}

} // namespace registration
