// The unit's previous patients. A row makes its patient current, without touching the main window's box.
#pragma once

#include "core/Session.h"
#include "patients/PatientStore.h"
#include "ui/Dialog.h"

#include <memory>

namespace patients {
namespace Ui {
class frmPreviousPatient;
}

class frmPreviousPatient : public ui::Dialog
{
public:
    frmPreviousPatient(QWidget* parent, core::Session& session);
    ~frmPreviousPatient() override;

private:
    void SetUpFilter();
    void ShowRows(const db::Rows& rows);
    void EmptyList();
    void LoadPreviousPatientList();
    void Select(const db::Row& row);
    void Pick();
    void PrintLedgerByDepartment();

    std::unique_ptr<Ui::frmPreviousPatient> m_ui;
    core::Session& m_session;
    PatientStore m_store;
};

} // namespace patients
