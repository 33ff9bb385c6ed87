// The editor of one employee's rights.
#pragma once

#include "core/Rights.h"
#include "hospital/clsCurrentUser.h"
#include "ui/Dialog.h"

class QCheckBox;

namespace core {

namespace Ui {
class frmUserSetting;
}
class Session;

class frmUserSetting : public ui::Dialog
{
public:
    frmUserSetting(QWidget* parent, Session& session);
    ~frmUserSetting() override;

private:
    void Search();
    void Show(const hospital::Employee& employee, const Rights& rights);
    void Save();

    std::unique_ptr<Ui::frmUserSetting> m_ui;
    Session& m_session;
    RightsStore m_store;
    // Pairs each right with its box, in the order set in the constructor. The form owns the boxes.
    std::vector<std::pair<Right, QCheckBox*>> m_boxes;
    // The employee that Save() writes to, whatever is typed in the search box since; empty while
    // none is shown.
    QString m_employeeCode;
};

} // namespace core
