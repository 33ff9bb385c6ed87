// The viewer of the unit's audit trail.
#pragma once

#include "core/UserLog.h"
#include "ui/Dialog.h"

namespace core {

namespace Ui {
class frmTrails;
}

class frmTrails : public ui::Dialog
{
public:
    frmTrails(QWidget* parent, const Session& session);
    ~frmTrails() override;

private:
    void Search();

    std::unique_ptr<Ui::frmTrails> m_ui;
    UserLog m_log;
};

} // namespace core
