// The processing sheet: the nurse's discharge order, sent to billing as the admission's discharge notice.
#pragma once

#include "base/Notice.h"
#include "patients/NoticeStore.h"
#include "ui/Dialog.h"

#include <memory>

class QLineEdit;
namespace ui {
class DateBox;
}

namespace patients {
namespace Ui {
class frmHBPS;
}

class frmHBPS : public ui::Dialog
{
public:
    frmHBPS(QWidget* parent, core::Session& session, core::Patient patient);
    ~frmHBPS() override;

    // Asks first.
    void reject() override;

private:
    void ShowOrder(const DischargeOrder& order);
    void WatchDateBox(ui::DateBox* box, const std::function<base::Notice()>& complaint);
    void WatchTimeBox(QLineEdit* box);

    base::Notice InvalidOrderDate() const;
    base::Notice InvalidTime() const;
    // Says why, puts the focus into the box and returns false.
    bool Refuse(QWidget* box, const base::Notice& reason);
    bool CheckDates();
    bool CheckBillAndTimes(bool isFinal);
    DischargeOrder Entered(bool isFinal) const;
    void Send(bool isFinal);

    std::unique_ptr<Ui::frmHBPS> m_ui;
    core::Session& m_session;
    core::Patient m_patient;
    NoticeStore m_store;
    QTime m_openedAt;
};

} // namespace patients
