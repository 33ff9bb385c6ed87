// The request entry window: a nurse lists supplies for the central supply room, or medicines for the pharmacy, for
// the patient of the chart, and saves them as one request.
#pragma once

#include "supplies/RequestLines.h"
#include "supplies/RequestStore.h"
#include "ui/Dialog.h"

namespace supplies {

namespace Ui {
class frmRequestEntry;
}

class frmRequestEntry : public ui::Dialog
{
public:
    frmRequestEntry(QWidget* parent, core::Session& session, RequestKind kind, const core::ChartPatient& patient);
    ~frmRequestEntry() override;

private:
    class Dialogs;

    void ShowPrompt(int column);
    void DeleteRow();
    void DeleteButton();
    void Save();
    void Reprint();

    std::unique_ptr<Ui::frmRequestEntry> m_ui;
    core::Session& m_session;
    const RequestProfile& m_profile;
    core::ChartPatient m_patient;
    std::unique_ptr<Dialogs> m_dialogs;
    RequestLines m_lines;
    RequestStore m_store;
};

} // namespace supplies
