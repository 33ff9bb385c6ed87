// The window "Assessment Status": the saved assessments by the patient's last name, to re-print or to revoke.
#pragma once

#include "assessment/StatusStore.h"
#include "ui/Dialog.h"

#include <QTimer>

namespace assessment {

namespace Ui {
class frmAssessStatus;
}

class frmAssessStatus : public ui::Dialog
{
public:
    frmAssessStatus(QWidget* parent, core::Session& session);
    ~frmAssessStatus() override;

    // Closes only after the user agrees.
    void done(int result) override;

private:
    void LoadAssessmentStatus();
    void Reprint();
    void Revoke();

    std::unique_ptr<Ui::frmAssessStatus> m_ui;
    core::Session& m_session;
    StatusStore m_store;
    QTimer m_blink;
    bool m_isLit = false;
};

} // namespace assessment
