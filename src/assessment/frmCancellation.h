// The window "Request Cancellation Entry": one charge request with its patient, cancelled with its reversal.
#pragma once

#include "assessment/CancellationStore.h"
#include "ui/Dialog.h"

namespace assessment {

namespace Ui {
class frmCancellation;
}

class frmCancellation : public ui::Dialog
{
public:
    frmCancellation(QWidget* parent, core::Session& session);
    ~frmCancellation() override;

    // Shows the request of this number, in place of any other. The number was listed as open: a request that does not
    // load was cancelled since, and the window says so and shows nothing.
    void LoadRequest(const QString& requestNum);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CancelRequest();

    std::unique_ptr<Ui::frmCancellation> m_ui;
    CancellationStore m_store;
    std::optional<ChargeRequest> m_request;
};

// Asks which request, then shows it in the one entry window over the parent, which does not wait for it.
void OpenCancellation(QWidget* parent, core::Session& session);

} // namespace assessment
