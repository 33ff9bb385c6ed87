// The return requests of an admission, those no longer pending in red, and the revoke of one still pending.
#pragma once

#include "ui/Dialog.h"

namespace core {
class Session;
}

namespace supplies {

namespace Ui {
class frmPendingReturnedItems;
}

// As the return window shows them.
struct PendingHeader
{
    QString IdNum;
    QString HospNo;
    QString Room;
    QString Station;
    QString PName;
    QString Doctor;
    QString Age;
    QString Sex;
};

class frmPendingReturnedItems : public ui::Dialog
{
public:
    frmPendingReturnedItems(QWidget* parent, core::Session& session, const PendingHeader& header);
    ~frmPendingReturnedItems() override;

private:
    void LoadPendingReturns();
    void Revoke();

    std::unique_ptr<Ui::frmPendingReturnedItems> m_ui;
    core::Session& m_session;
    QString m_idNum;
};

} // namespace supplies
