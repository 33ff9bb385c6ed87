#include "patients/frmRegisteredOPD.h"

#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui/KeyFilters.h"
#include "ui/WaitCursor.h"
#include "ui_frmRegisteredOPD.h"

namespace patients {

std::optional<QString> PickRegisteredOutpatient(QWidget* parent, const clsOutpatientSearch& visits,
                                                const QString& patientRecord)
{
    ui::Dialog dialog(parent);
    Ui::frmRegisteredOPD form;
    form.setupUi(&dialog);
    form.grdTable->SetColumns(
        {{"Adm #", 0, 85}, {"Last Name", 1}, {"First Name", 2}, {"Middle Name", 3}, {"Adm. Date", 4, 165}});
    form.grdTable->SetEmptyText("No registered out-patient matches the search.");

    const auto search = [&] {
        using enum clsOutpatientSearch::Registrations;
        using enum clsOutpatientSearch::By;
        const ui::WaitCursor wait;
        form.grdTable->SetRows(visits.List(form.chkCurrent->isChecked() ? Current : All,
                                           form.cmbSearch->currentIndex() == 0 ? LastName : AdmissionNumber,
                                           form.txtSearch->text().trimmed()));
        form.grdTable->SetCurrentPosition(0);
        form.cmdSelect->setEnabled(form.grdTable->RowCount() > 0);
    };
    std::optional<QString> resultCode;
    const auto select = [&] {
        if (const auto row = form.grdTable->CurrentRow()) {
            resultCode = row->Text(0);
            dialog.accept();
        }
    };

    ui::FilterKeys(form.txtSearch, ui::UpperCaseKey);
    ui::OnEnter(form.txtSearch, search);
    ui::OnKey(form.txtSearch, Qt::Key_Down, [&] {
        form.grdTable->SetCurrentPosition(0);
        form.grdTable->TakeFocus();
    });
    ui::OnClick(form.chkCurrent, search);
    ui::Connect(form.grdTable, &ui::ListGrid::Chosen, &dialog, select);
    ui::OnClick(form.cmdSelect, select);
    ui::OnClick(form.cmdClose, [&] { dialog.reject(); });

    form.txtSearch->setText(patientRecord);
    form.txtSearch->selectAll();
    form.txtSearch->setFocus();
    search();
    dialog.exec();
    return resultCode;
}

} // namespace patients
