// The window that discharges a patient from the unit. It leaves the in-patient and billing tests to its opener, and
// tells the session when it has discharged.
#pragma once

#include "patients/Discharge.h"
#include "ui/Dialog.h"

#include <QButtonGroup>

#include <memory>

namespace patients {
namespace Ui {
class frmDischargeMenu;
}

class frmDischargeMenu : public ui::Dialog
{
public:
    frmDischargeMenu(QWidget* parent, core::Session& session, core::Patient patient);
    ~frmDischargeMenu() override;

private:
    void ShowDates();
    void ShowOutcome();
    bool HasDied() const;
    Discharge Entered() const;
    void Save();

    std::unique_ptr<Ui::frmDischargeMenu> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    DischargeStore m_store;
    QButtonGroup m_howDischarged; // each option's ID is its code
};

} // namespace patients
