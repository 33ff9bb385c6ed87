/*
 * Fills a dialog with one person's master-file details and consultations, then blocks until it is
 * closed; nothing is read back from it.
 */
#include "registration/frmClinicalInfo.h"

#include "ui/Dialog.h"
#include "ui_frmClinicalInfo.h"

#include <QHeaderView>

namespace registration {

void ShowPreviousRecords(QWidget* parent, const PatientMaster& master, const QString& hospNum)
{
    ui::Dialog dialog(parent);
    Ui::frmClinicalInfo form;
    form.setupUi(&dialog);

    const db::Row person = master.LoadMasterFile(hospNum).FirstOrNulls();
    form.txtHospNum->setText(hospNum);
    form.txtLastName->setText(person.Text("Last Name"));
    form.txtFirstName->setText(person.Text("First Name"));
    form.txtMiddleName->setText(person.Text("Middle Name"));
    form.txtBirthDate->setText(person.Text("Birth Date"));
    form.txtAge->setText(person.Text("Age"));
    form.grdConsultation->SetRows(master.LoadCosultation(hospNum));
    QHeaderView& headings = *form.grdConsultation->horizontalHeader();
    headings.setSectionResizeMode(QHeaderView::ResizeToContents);
    // The columns fit their contents, but none shrinks below 120 pixels, so short values do not
    // squeeze a heading out of sight; the last column takes the width that is left over.
    headings.setMinimumSectionSize(120);
    headings.setStretchLastSection(true);
    form.grdConsultation->SetCurrentPosition(0);
    form.grdConsultation->setFocus();
    dialog.exec();
}

} // namespace registration
