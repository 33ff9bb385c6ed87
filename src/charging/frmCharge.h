// The window "Post Charge": slip after slip for one patient, above what has been posted for them.
#pragma once

#include "charging/DoctorField.h"
#include "charging/SlipCommands.h"
#include "ui/Dialog.h"

namespace charging {

namespace Ui {
class frmCharge;
}

class frmCharge : public ui::Dialog
{
public:
    frmCharge(QWidget* parent, core::Session& session, core::Patient patient);
    ~frmCharge() override;

    void done(int result) override;

private:
    void ConnectCommandBar();
    void ConnectOlderCommands();
    ChargeSlip Heading() const;
    void StartNewSlip();
    void Exit(const QString& title);

    std::unique_ptr<Ui::frmCharge> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    DoctorField m_doctor;
    DoctorField m_secondDoctor;
    SlipCommands m_commands;
};

} // namespace charging
