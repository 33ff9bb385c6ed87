// Shows one discharge notice, and clears its patient for discharge. A notice that is cleared already is only shown.
#pragma once

#include "patients/NoticeStore.h"
#include "ui/Dialog.h"

#include <memory>

namespace patients {
namespace Ui {
class frmClearPatient;
}

class frmClearPatient : public ui::Dialog
{
public:
    frmClearPatient(QWidget* parent, const core::Session& session, QString idNum);
    ~frmClearPatient() override;

private:
    void ShowNotice(const db::Row& notice);
    void Save();

    std::unique_ptr<Ui::frmClearPatient> m_ui;
    const core::Session& m_session;
    NoticeStore m_store;
    QString m_idNum;
};

} // namespace patients
