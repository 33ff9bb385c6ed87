// The window "Receivable Entry": late charges for a patient picked in the window, slip after slip, above what has been
// posted for that patient.
#pragma once

#include "charging/DoctorField.h"
#include "charging/SlipCommands.h"
#include "ui/Dialog.h"

namespace receivables {

namespace Ui {
class frmPostReceivable;
}

class frmPostReceivable : public ui::Dialog
{
public:
    frmPostReceivable(QWidget* parent, core::Session& session);
    ~frmPostReceivable() override;

    void done(int result) override;

private:
    void ConnectCommandBar();
    void ConnectPatientBox();
    bool IsTypeChosen() const;
    core::PatientType ChosenType() const;
    void ClearType();
    void PickPatient();
    void Load(const core::Patient& patient);
    // Save and Print/Save post to the patient loaded, and to nobody else.
    void Finish(void (charging::SlipCommands::*command)());
    charging::ChargeSlip Heading() const;
    void StartNewSlip();
    void Exit();

    std::unique_ptr<Ui::frmPostReceivable> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    charging::DoctorField m_doctor;
    charging::SlipCommands m_commands;
};

} // namespace receivables
