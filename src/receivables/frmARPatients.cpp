/*
 * Runs the patient search as a modal dialog and hands back the admission number chosen. The search
 * and select steps are lambdas over the same form and result, so they work only while this
 * function runs.
 */
#include "receivables/frmARPatients.h"

#include "core/Session.h"
#include "receivables/ReceivableStore.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/WaitCursor.h"
#include "ui_frmARPatients.h"

namespace receivables {
namespace {

// The positions must follow the column order of the rows that SearchPatients returns.
enum Column : int { HospNum, IdNum, Name, AdmissionDate, ChargingStatus, DischargeDate };

} // namespace

std::optional<QString> SearchReceivablePatient(QWidget* parent, const core::Session& session, core::PatientType type,
                                               const QString& text)
{
    ui::Dialog dialog(parent);
    Ui::frmARPatients form;
    form.setupUi(&dialog);
    // Shown as the search gives them: the dates with their time.
    form.grdTable->SetColumns({{"Hospital Num", HospNum, 95},
                               {"Adm. Num", IdNum, 85},
                               {"Patient Name", Name},
                               {"Adm. Date", AdmissionDate, 160},
                               {"Charging Status", ChargingStatus, 110},
                               {"Discharge Date", DischargeDate, 160}});
    form.grdTable->SetEmptyText("No patient matches the search.");
    form.cmbSearch->setCurrentIndex(form.cmbSearch->findText("LastName"));

    // A search that finds nobody leaves the patients found before.
    const auto search = [&] {
        const ui::WaitCursor wait;
        const db::Rows found = ReceivableStore(session.Db()).SearchPatients(type, form.txtSearch->text());
        if (found.IsEmpty())
            return;
        form.grdTable->SetRows(found);
        // The first patient found becomes the current row, so the select button can take it at
        // once.
        form.grdTable->SetCurrentPosition(0);
    };
    std::optional<QString> idNum;
    const auto select = [&] {
        // With no current row, nothing is chosen and the dialog stays open.
        if (const auto row = form.grdTable->CurrentRow()) {
            idNum = row->Text(IdNum);
            dialog.accept();
        }
    };

    ui::OnEnter(form.txtSearch, search);
    ui::OnKey(form.txtSearch, Qt::Key_Down, [&] { form.grdTable->TakeFocus(); });
    ui::Connect(form.grdTable, &ui::ListGrid::Chosen, &dialog, select);
    ui::OnClick(form.cmdSelect, select);
    ui::OnClick(form.cmdClose, [&] { dialog.reject(); });

    form.txtSearch->setText(text);
    form.txtSearch->setFocus();
    // The first search runs before the dialog is shown. If the guard reports failure, the dialog
    // does not open and the result stays empty.
    if (ui::Guard(parent, search))
        dialog.exec();
    return idNum;
}

} // namespace receivables
