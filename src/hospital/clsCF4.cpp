/*
 * Fills and shows a window that names one admission, from a single round of lookups made before it
 * opens. The number is tried as an in-patient admission first and as an out-patient visit only
 * when that finds nothing. A person or visit not on file leaves its label as the form has it.
 */
#include "hospital/clsCF4.h"

#include "base/Dates.h"
#include "hospital/clsPatientSearch.h"
#include "ui/Dialog.h"
#include "ui/Guard.h"
#include "ui_frmCF4.h"

namespace hospital {

void clsCF4::ShowEntry(QWidget* parent, db::Connection& db) const
{
    const clsPatientSearch patients(db);
    const auto person = patients.ValidatePatient(HospNum);
    std::optional<Visit> visit = patients.ValidateAdmission(IdNum);
    if (!visit)
        visit = patients.OpenOutPatient(IdNum, HospNum);

    auto* window = new ui::Dialog(parent);
    // The window outlives this call, so it deletes itself on closing; the form is a mere set of
    // pointers to its widgets and may go out of scope.
    window->setAttribute(Qt::WA_DeleteOnClose);
    Ui::frmCF4 form;
    form.setupUi(window);
    window->setWindowTitle(Title);
    form.lblIdNum->setText(IdNum);
    form.lblStation->setText(StationID);
    if (person)
        form.lblPatient->setText(QString("%1, %2 %3").arg(person->LastName, person->FirstName, person->MiddleName));
    if (visit)
        form.lblAdmitted->setText(base::FormatDateTime(visit->AdmissionDate));
    ui::OnClick(form.cmdClose, [window] { window->close(); });
    window->show();
}

} // namespace hospital
