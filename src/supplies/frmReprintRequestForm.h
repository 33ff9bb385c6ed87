// The saved requests of a patient, of one kind, whose forms can be printed again.
#pragma once

#include "supplies/RequestProfile.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace supplies {

namespace Ui {
class frmReprintRequestForm;
}

class frmReprintRequestForm : public ui::Dialog
{
public:
    frmReprintRequestForm(QWidget* parent, core::Session& session, const RequestProfile& profile, const QString& idNum);
    ~frmReprintRequestForm() override;

private:
    void Print();

    std::unique_ptr<Ui::frmReprintRequestForm> m_ui;
    core::Session& m_session;
    const RequestProfile& m_profile;
};

} // namespace supplies
