/*
 * Shows one charge request with its patient and cancels it through the CancellationStore.
 * OpenCancellation asks for the request, takes the visible window or makes a new one, and loads
 * the request into it. m_request keeps what was loaded and tells whether there is anything to
 * cancel, while the boxes supply the values that are laid over it for posting. Text in the last
 * name box marks an entry in progress, and closing then asks first.
 */
#include "assessment/frmCancellation.h"

#include "assessment/frmCancelList.h"
#include "ui/Guard.h"
#include "ui/Messages.h"
#include "ui/WaitCursor.h"
#include "ui_frmCancellation.h"

#include <QCloseEvent>

namespace assessment {

frmCancellation::frmCancellation(QWidget* parent, core::Session& session)
    : Dialog(parent), m_ui(std::make_unique<Ui::frmCancellation>()), m_store(session)
{
    m_ui->setupUi(this);
    setModal(false);
    ui::OnClick(m_ui->cmdSave, [this] { CancelRequest(); });
    ui::OnClick(m_ui->cmdClose, [this] { close(); });
}

frmCancellation::~frmCancellation() = default;

void frmCancellation::LoadRequest(const QString& requestNum)
{
    // Dropped before the load and set again only at the end, so a load that finds nothing or
    // throws leaves no earlier request to be cancelled from blank boxes.
    m_request.reset();
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
    auto request = m_store.LoadRequest(requestNum);
    if (!request)
        return ui::Show(this, RequestNoLongerOpen());
    m_ui->txtAdmNo->setText(request->IdNum);
    m_ui->txtHospNo->setText(request->HospNum);
    m_ui->txtRefNum->setText(request->RefNum);
    m_ui->txtExam->setText(request->Exam);
    m_ui->txtAmount->setText(request->Amount);
    // A patient who is not found leaves the name and room boxes blank, but the request can still
    // be cancelled.
    if (const auto patient = m_store.FindPatient(*request)) {
        m_ui->txtSname->setText(patient->LastName);
        m_ui->txtFname->setText(patient->FirstName);
        m_ui->txtMname->setText(patient->MiddleName);
        m_ui->txtRoomNo->setText(patient->RoomID);
    }
    m_request = std::move(request);
}

// What stands in the boxes is what is posted.
void frmCancellation::CancelRequest()
{
    if (!m_request)
        return ui::Show(this, RequestNoLongerOpen());
    // Changed on a copy, so that after a refusal m_request is still as loaded for the next try.
    ChargeRequest request = *m_request;
    request.IdNum = m_ui->txtAdmNo->text();
    request.HospNum = m_ui->txtHospNo->text();
    request.RefNum = m_ui->txtRefNum->text();
    request.Amount = m_ui->txtAmount->text();
    request.RoomID = m_ui->txtRoomNo->text();
    std::optional<base::Notice> refusal;
    {
        const ui::WaitCursor wait;
        refusal = m_store.CancelRequest(request);
    }
    if (refusal) {
        ui::Show(this, *refusal);
        m_ui->txtAmount->setFocus();
        m_ui->txtAmount->selectAll();
        return;
    }
    m_request.reset();
    // Cleared before close(), as closeEvent would otherwise ask whether to abandon an entry that
    // is already posted.
    m_ui->txtSname->clear();
    close();
}

void frmCancellation::closeEvent(QCloseEvent* event)
{
    if (!m_ui->txtSname->text().isEmpty() && !ui::Confirm(this, base::Question("Abandon current entry?"))) {
        event->ignore();
        return;
    }
    Dialog::closeEvent(event);
}

void frmCancellation::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->mapToGlobal(QPoint(0, 0)));
}

void OpenCancellation(QWidget* parent, core::Session& session)
{
    const auto requestNum = PickRequestToCancel(parent, session);
    if (!requestNum)
        return;
    // One that was closed may wait to be deleted.
    frmCancellation* window = nullptr;
    for (frmCancellation* open : parent->findChildren<frmCancellation*>()) {
        if (open->isVisible())
            window = open;
    }
    if (!window) {
        window = new frmCancellation(parent, session);
        // Without this a closed window would live on as a child until the parent goes.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown first, so that what the load may have to say stands over the window.
    window->show();
    window->raise();
    window->activateWindow();
    window->LoadRequest(*requestNum);
}

} // namespace assessment
