// The part of the registration window that says who pays: the patient, or a company or HMO.
#pragma once

#include "registration/CodeBoxes.h"

namespace registration {

namespace Ui {
class PlanPanel;
}

class PlanPanel : public QWidget
{
public:
    explicit PlanPanel(QWidget* parent);
    ~PlanPanel() override;

    void SetUp(db::Connection& db);

    // The hospital number is also the number of the personal account.
    void Show(const Entries& entries, const QString& hospNum);
    void Read(Entries& entries) const;

private:
    void FollowPlan();

    std::unique_ptr<Ui::PlanPanel> m_ui;
    CodeBoxes m_account;
    QString m_hospNum;
};

} // namespace registration
