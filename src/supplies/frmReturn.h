// The return of posted medicines or supplies: the nurse picks issued items by charge slip, says how many of each go
// back, and sends them under one credit memo as requests that wait for the pharmacy or the supply room.
#pragma once

#include "core/ChartPatient.h"
#include "supplies/ReturnHeader.h"
#include "supplies/ReturnRows.h"
#include "supplies/ReturnStore.h"
#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace supplies {

namespace Ui {
class frmReturn;
}

class frmReturn : public ui::Dialog
{
public:
    frmReturn(QWidget* parent, core::Session& session, RequestKind kind, const core::ChartPatient& patient);
    ~frmReturn() override;

    // Esc and "&Close": they ask first.
    void reject() override;

protected:
    // The close box asks only about unsaved rows.
    void closeEvent(QCloseEvent* event) override;

private:
    class Dialogs;

    void Leave();

    void Load();
    void ShowTotals();
    void ClearRow();
    void Send();
    void OpenPending();
    void OpenPosted();

    std::unique_ptr<Ui::frmReturn> m_ui;
    core::Session& m_session;
    RequestKind m_kind;
    core::ChartPatient m_patient;
    std::optional<PatientInfo> m_header; // as the patient's records give it now; nothing when they don't
    ReturnStore m_store;
    std::unique_ptr<Dialogs> m_dialogs;
    ReturnRows m_rows;
};

} // namespace supplies
