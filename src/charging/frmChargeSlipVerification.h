// The window in which the number of the next charge slip is looked at and set.
#pragma once

#include "charging/SlipSequence.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace charging {

namespace Ui {
class frmChargeSlipVerification;
}

class frmChargeSlipVerification : public ui::Dialog
{
public:
    frmChargeSlipVerification(QWidget* parent, const core::Session& session);
    ~frmChargeSlipVerification() override;

private:
    bool HandleSlipKey(const QKeyEvent& key);
    void ShowEmployeeName();
    void SaveChargeSlipNumber();

    std::unique_ptr<Ui::frmChargeSlipVerification> m_ui;
    SlipSequence m_sequence;
};

} // namespace charging
